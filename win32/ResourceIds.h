// Numbers of the resources and controls that quelvar.rc and the code share.
#pragma once

// The application icon is the named resource "MAINICON".
#define IDI_OK_GLYPH 2
#define IDI_CANCEL_GLYPH 3
#define IDI_CLOSE_GLYPH 4
#define IDI_INFO_GLYPH 5

#define IDD_MAINFORM 100
#define IDC_FILENAMELABEL 101
#define IDC_FILENAMEEDIT 102
#define IDC_FILENAMEBTN 103
#define IDC_CONVERTLABEL 104
#define IDC_CONVERTBAR 105
// The convert and cancel buttons carry the numbers that Enter and Esc press.
#define IDC_CONVERTBTN 1
#define IDC_CANCELBTN 2
#define IDC_INFOBTN 106
#define IDC_QUITBTN 107

#define IDD_INFODLG 200
#define IDC_APPNAMELABEL 201
#define IDC_APPVERSIONLABEL 202
#define IDC_APPICONIMAGE 203
#define IDC_APPCOPYRIGHTLABEL 204
#define IDC_BEVEL1 205
#define IDC_BEVEL2 206
#define IDC_LABEL3 207
#define IDC_LABEL1 208
#define IDC_LABEL2 209
#define IDC_EMAILLABEL 210
#define IDC_WWWLABEL 211
// Enter and Esc both close the about box through its one button.
#define IDC_CLOSEBTN 1
