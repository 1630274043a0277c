// Where the HUD pieces stand, in units from the HUD origin (obj_stats). At
// 4:3 the origin is the screen's left edge, so these are the places on the
// 250-unit panel at the right; on wider screens the whole column moves with
// the right edge.
#pragma once

namespace cm::hud {

inline constexpr double kColumnX = 912;  // centre line of the panel's board

// Tool buttons: two columns, four rows; a button's position is its top centre.
inline constexpr double kToolX = 858, kToolY = 134;
inline constexpr double kToolPitchX = 109, kToolPitchY = 107;
inline constexpr double kToolW = 92, kToolH = 92;
// Count badges, from the button's position.
inline constexpr double kBadgeDy = 74, kBadgeDxOdd = 19, kBadgeDxEven = 26;

inline constexpr double kClockY = 84;  // clock centre
inline constexpr double kStarsY = 578, kStarPitch = 54;
inline constexpr double kBarY = 612, kBarLength = 197;  // fill's full length
inline constexpr double kBarLeft = kColumnX - kBarLength / 2;
inline constexpr double kCoinsY = 668;
inline constexpr double kDecoY = 720;

// The countdown's centre, from the play field's left edge.
inline constexpr double kCountdownX = 400, kCountdownY = 330;

}  // namespace cm::hud
