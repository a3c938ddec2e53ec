#pragma once

// The control kinds the main window is made of, with the events its handlers bind to: a label
// that fits its text, an edit field with key-down and key-press events, a button that also
// clicks on Enter while focused, a check box, and the picture area.

#include "pictures/Bildhalter.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <string>

class QKeyEvent;

namespace wendaro {

class TLabel : public QLabel {
public:
    explicit TLabel(QWidget* parent);
    // Sets the text and fits the label to it; the left edge stays.
    void SetzeText(const QString& text);
};

class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);

    // Key-down: every key press, before its character. Key-press: each typed character; the
    // handler sets it to 0 to drop it.
    std::function<void(quint16& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(char& key)> OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    // Runs typed characters through OnKeyPress; returns those that passed, as it left them.
    std::string filtere(const std::string& zeichen);
    // What passed characters do in the field (form::WirkungImFeld).
    void tippe(const std::string& zeichen);
};

class TButton : public QPushButton {
public:
    TButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class TCheckBox : public QCheckBox {
public:
    TCheckBox(const QString& text, QWidget* parent);
};

// The picture area: 150 x 150, drawing the picture of its holder (form::Ablauf's) unscaled at the
// top left on the window colour.
class TImage : public QWidget {
    Q_OBJECT

public:
    TImage(QWidget* parent, Bildhalter& picture);
    Bildhalter& Picture() { return picture_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Bildhalter& picture_;
};

} // namespace wendaro
