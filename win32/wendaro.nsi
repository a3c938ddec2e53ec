; The installer of Wendaro for 64-bit Windows, made by makensis at build time (win32/Installer.cmake)
; with these defines: VERSION (the project's), PROGRAMM (wendaro.exe), BILDER (the img folder),
; SYMBOL (the icon), AUSGABE (the installer to write), HOMEPAGE.
;
; It puts the program and its fourteen pictures into Program Files, a Start-menu entry for all
; users that starts the program in its own folder (it reads img/ below its working folder), and
; the uninstaller, registered in Apps & Features. /S installs and uninstalls silently. The
; uninstaller removes exactly what the installer put there.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define SCHLUESSEL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Wendaro"

Name "Wendaro"
OutFile "${AUSGABE}"
; The 64-bit installer sees the 64-bit Program Files and registry.
InstallDir "$PROGRAMFILES64\Wendaro"
InstallDirRegKey HKLM "${SCHLUESSEL}" "InstallLocation"
BrandingText "Wendaro ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "Wendaro"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileDescription" "Wendaro ${VERSION} einrichten"
VIAddVersionKey /LANG=1031 "CompanyName" "Wendaro-Team"
VIAddVersionKey /LANG=1031 "LegalCopyright" "MIT-Lizenz"

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; The fourteen turn pictures, each turn to the right and to the left.
!macro Wendungen AKTION
    !insertmacro ${AKTION} 60
    !insertmacro ${AKTION} 90
    !insertmacro ${AKTION} 120
    !insertmacro ${AKTION} 150
    !insertmacro ${AKTION} 180
    !insertmacro ${AKTION} 270
    !insertmacro ${AKTION} 450
!macroend
!macro LegeBilder GRAD
    File "${BILDER}/${GRAD}-rechts.jpg"
    File "${BILDER}/${GRAD}-links.jpg"
!macroend
!macro LoescheBilder GRAD
    Delete "$INSTDIR\img\${GRAD}-rechts.jpg"
    Delete "$INSTDIR\img\${GRAD}-links.jpg"
!macroend

Section
    SetShellVarContext all
    SetOutPath "$INSTDIR\img"
    !insertmacro Wendungen LegeBilder
    ; The last SetOutPath is the working folder of the shortcut made below.
    SetOutPath "$INSTDIR"
    File "/oname=wendaro.exe" "${PROGRAMM}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Wendaro.lnk" "$INSTDIR\wendaro.exe" "" "$INSTDIR\wendaro.exe" 0

    WriteRegStr HKLM "${SCHLUESSEL}" "DisplayName" "Wendaro"
    WriteRegStr HKLM "${SCHLUESSEL}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${SCHLUESSEL}" "Publisher" "Wendaro-Team"
    WriteRegStr HKLM "${SCHLUESSEL}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr HKLM "${SCHLUESSEL}" "DisplayIcon" "$INSTDIR\wendaro.exe,0"
    WriteRegStr HKLM "${SCHLUESSEL}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${SCHLUESSEL}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${SCHLUESSEL}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${SCHLUESSEL}" "NoModify" 1
    WriteRegDWORD HKLM "${SCHLUESSEL}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${SCHLUESSEL}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Wendaro.lnk"
    !insertmacro Wendungen LoescheBilder
    RMDir "$INSTDIR\img"
    Delete "$INSTDIR\wendaro.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${SCHLUESSEL}"
SectionEnd
