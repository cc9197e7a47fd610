// Who the program is: the texts the window, the about box and the settings
// store share, kept in one place.
#pragma once

namespace quelvar {

inline constexpr char kProductName[] = "Quelvar";
inline constexpr char kProductVersion[] = "2.00";
inline constexpr char kMakerLine[] = "© 2026 Dorvath";
// The about box's contact addresses, on the reserved example domain.
inline constexpr char kContactEmail[] = "info@quelvar.example";
inline constexpr char kContactWeb[] = "https://www.quelvar.example";
// QSettings organization and application: the per-user store of the program.
inline constexpr char kSettingsOrganization[] = "Dorvath";
inline constexpr char kSettingsApplication[] = "Quelvar";

}  // namespace quelvar
