#pragma once

// Qt's own texts (the answer field's context menu) in German, as every other text of the
// program, whatever the user's locale.

namespace wendaro {

// Loads Qt's German catalogue and turns off the shortcut hints of context menus, which name
// keys the answer field refuses. Without the catalogue Qt's texts stay English.
void LadeQtTexte();

} // namespace wendaro
