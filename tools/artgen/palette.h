// The game's shared palette. Every family draws from these so the screens
// stay one world: cool blue-grey stone, warm torchlight, gold-trimmed wood
// and parchment, green dragons, saturated red/orange for danger.
#pragma once

namespace artgen {

struct Rgb {
  double r, g, b;
};

constexpr Rgb hex(unsigned v) { return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0}; }

constexpr Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

namespace pal {

// Outlines: one warm near-black for props, one cool for stone.
inline constexpr Rgb ink = hex(0x2a1610);
inline constexpr Rgb ink_cool = hex(0x161b26);

// Stone, lit from the top left.
inline constexpr Rgb stone_hi = hex(0xb3c3dc);
inline constexpr Rgb stone_lt = hex(0x8596b6);
inline constexpr Rgb stone = hex(0x64779a);
inline constexpr Rgb stone_dk = hex(0x465676);
inline constexpr Rgb stone_deep = hex(0x2a354e);
inline constexpr Rgb mortar = hex(0x1b2233);
inline constexpr Rgb shadow_deep = hex(0x0d111b);
inline constexpr Rgb moss = hex(0x5f8a3c);

// Torchlight and fire.
inline constexpr Rgb flame_core = hex(0xfff6c8);
inline constexpr Rgb flame_yellow = hex(0xffd447);
inline constexpr Rgb flame_orange = hex(0xff8d1e);
inline constexpr Rgb flame_red = hex(0xe0431a);
inline constexpr Rgb ember = hex(0xa5250f);
inline constexpr Rgb ember_dk = hex(0x5e130a);
inline constexpr Rgb torch_glow = hex(0xffa844);
inline constexpr Rgb torch_light = hex(0xff7418);  // added onto lit stone

// Wrought iron (sconces, brackets, hinges).
inline constexpr Rgb iron_hi = hex(0x5a6272);
inline constexpr Rgb iron = hex(0x3a404c);
inline constexpr Rgb iron_dk = hex(0x22262e);

// Gold trim.
inline constexpr Rgb gold_hi = hex(0xfff2b0);
inline constexpr Rgb gold_lt = hex(0xffd95c);
inline constexpr Rgb gold = hex(0xeab030);
inline constexpr Rgb gold_dk = hex(0xa8701a);
inline constexpr Rgb gold_deep = hex(0x6a400c);

// Wood.
inline constexpr Rgb wood_hi = hex(0xc88a4e);
inline constexpr Rgb wood_lt = hex(0xa66a36);
inline constexpr Rgb wood = hex(0x85502a);
inline constexpr Rgb wood_dk = hex(0x5e361c);
inline constexpr Rgb wood_deep = hex(0x3b2011);

// Parchment.
inline constexpr Rgb parch_hi = hex(0xfff5dc);
inline constexpr Rgb parch = hex(0xf4e2b8);
inline constexpr Rgb parch_dk = hex(0xdcc08a);
inline constexpr Rgb parch_edge = hex(0xb48c56);

// Dragons.
inline constexpr Rgb dragon_hi = hex(0xa6e86a);
inline constexpr Rgb dragon = hex(0x6cc23e);
inline constexpr Rgb dragon_dk = hex(0x3f8a2a);
inline constexpr Rgb dragon_deep = hex(0x22521a);
inline constexpr Rgb belly_hi = hex(0xfff0b8);
inline constexpr Rgb belly = hex(0xffd27a);
inline constexpr Rgb belly_dk = hex(0xe8a552);
inline constexpr Rgb wing = hex(0xff9f6a);
inline constexpr Rgb eye_white = hex(0xffffff);
inline constexpr Rgb eye_pupil = hex(0x1d1a24);
inline constexpr Rgb cheek = hex(0xff8f8f);

// Buttons: go (green), stop/danger (red), plus banner cloth.
inline constexpr Rgb go_hi = hex(0xb4f06a);
inline constexpr Rgb go = hex(0x5fc23a);
inline constexpr Rgb go_dk = hex(0x2f8a24);
inline constexpr Rgb go_deep = hex(0x1a5216);
inline constexpr Rgb stop_hi = hex(0xff9a70);
inline constexpr Rgb stop = hex(0xe84a2a);
inline constexpr Rgb stop_dk = hex(0xa82618);
inline constexpr Rgb stop_deep = hex(0x62140c);
inline constexpr Rgb cloth = hex(0xb8302a);
inline constexpr Rgb cloth_dk = hex(0x7a1a1c);
inline constexpr Rgb cloth_teal = hex(0x2a7a82);
inline constexpr Rgb cloth_teal_dk = hex(0x17494f);

}  // namespace pal
}  // namespace artgen
