// Level terrain: the two wall styles and their slow, fast and broken
// variants, brick strips, breakable pieces, the crate and the copper pipe.
// Pieces dragons stand on are opaque over their whole box: the game's
// collision mask is the picture's alpha, and dragons walk on the top edge.
#include "figures.h"
#include "masonry.h"
#include "paint.h"
#include "registry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

constexpr double kT = 75;     // terrain grid
constexpr double kCapH = 14;  // coping course every block wears on top

// ---------------------------------------------------------------------------
// Blocks
// ---------------------------------------------------------------------------

struct BlockStyle {
    const StoneLook* k;
    bool noble;
    uint32_t seed;
};
const BlockStyle kStyleA{&kDungeonStone, false, 11};
const BlockStyle kStyleB{&kNobleStone, true, 23};

// Coping slabs on top: a lit top face, a bright arris and a shaded front, so
// the top of any block reads as a ledge to walk on.
void coping(cairo_t* cr, const BlockStyle& st) {
    const StoneLook& k = *st.k;
    const double cap = st.noble ? 12 : kCapH;
    const double top = st.noble ? 4 : 5;
    const std::vector<double> joints = {0, kT / 2};
    for (size_t i = 0; i < joints.size(); ++i) {
        const double x0 = joints[i] + k.joint / 2;
        const double x1 = (i + 1 < joints.size() ? joints[i + 1] : kT) - k.joint / 2;
        const Rgb c = course_tone(k, st.seed + 5, int(i), st.noble ? 0.25 : 0.2);
        const Shape slab = [=](cairo_t* q) {
            const double r = k.radius;
            cairo_move_to(q, x0, 0);
            cairo_line_to(q, x1, 0);
            cairo_line_to(q, x1, cap - r);
            cairo_arc(q, x1 - r, cap - r, r, 0, M_PI / 2);
            cairo_arc(q, x0 + r, cap - r, r, M_PI / 2, M_PI);
            cairo_close_path(q);
        };
        cairo_save(cr);
        clip_shape(cr, slab);
        set_linear(cr, 0, 0, 0, top, {{0, mix(k.hi, {1, 1, 1}, 0.15)}, {1, mix(c, k.hi, 0.55)}});
        cairo_paint(cr);
        cairo_rectangle(cr, x0, top, x1 - x0, cap - top);
        set_linear(cr, 0, top, 0, cap, {{0, mix(c, k.hi, 0.2)}, {0.6, c}, {1, mix(c, k.deep, 0.45)}});
        cairo_fill(cr);
        Rng rng(st.seed * 7u + uint32_t(i));
        for (int p = 0; p < (st.noble ? 2 : 5); ++p) {
            const double px = rng.range(x0 + 4, x1 - 4), py = rng.range(top + 2, cap - 2.5);
            cairo_new_path(cr);
            cairo_arc(cr, px, py, rng.range(0.6, 1.2), 0, 2 * M_PI);
            set(cr, k.ink, 0.4);
            cairo_fill(cr);
        }
        // Arris between top face and front: the brightest line on the block.
        cairo_rectangle(cr, x0, top - 0.6, x1 - x0, 1.4);
        set(cr, mix(k.hi, {1, 1, 1}, 0.4), 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
        bevel(cr, slab, 1.4, 0.9, k.hi, 0.6, k.ink, 0.5);
    }
    // Crisp dark top line keeps the walking edge readable on any backdrop.
    cairo_rectangle(cr, 0, 0, kT, 1.0);
    set(cr, k.ink, 0.85);
    cairo_fill(cr);
    // The overhang shades the course below.
    const double shade_y = st.noble ? 14 : cap;
    cairo_rectangle(cr, 0, shade_y, kT, 7);
    set_linear(cr, 0, shade_y, 0, shade_y + 7, {{0, k.ink, 0.55}, {1, k.ink, 0}});
    cairo_fill(cr);
}

// Thin gold inlay running under the noble coping, continuous from block to block.
void gold_inlay(cairo_t* cr, double y, double w) {
    cairo_rectangle(cr, 0, y, w, 2.6);
    set(cr, pal::gold_deep);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, y + 0.5, w, 1.6);
    set_linear(cr, 0, y + 0.5, 0, y + 2.1, {{0, pal::gold_hi}, {0.45, pal::gold_lt}, {1, pal::gold_dk}});
    cairo_fill(cr);
}

// Faint veins drawn across a noble block; they repeat with the tile.
void marble_veins(cairo_t* cr, double w, double h, uint32_t seed) {
    paint_pixels(cr, 0, 14, w, h - 14, [&](double x, double y) {
        const double warp = tile_fbm(x, y, 37.5, kT, seed) * 3.0;
        const double v = std::fabs(std::sin((x + y * 0.5) * (2 * M_PI / kT) + warp));
        const double line = std::clamp(1.0 - v * 5.0, 0.0, 1.0);
        return Rgba{1, 0.97, 0.9, line * 0.16};
    });
}

void block_body(cairo_t* cr, const BlockStyle& st) {
    const StoneLook& k = *st.k;
    set(cr, k.mortar);
    cairo_paint(cr);  // opaque base: every pixel of a block is solid
    if (!st.noble) {
        stone_course(cr, kCapH, 30.5, kT, {10, 52}, k, st.seed + 1);
        stone_course(cr, kCapH + 30.5, kT - kCapH - 30.5 + k.joint / 2, kT, {30, 64}, k,
                     st.seed + 2, -0.05);
        stone_mottle(cr, kT, kT, kT, k, st.seed, 0.55);
    } else {
        const double y0 = 14, ch = (kT - y0) / 3;
        stone_course(cr, y0, ch, kT, {5, 42.5}, k, st.seed + 1, 0.05);
        stone_course(cr, y0 + ch, ch, kT, {23.75, 61.25}, k, st.seed + 2);
        stone_course(cr, y0 + 2 * ch, ch + k.joint / 2, kT, {5, 42.5}, k, st.seed + 3, -0.05);
        marble_veins(cr, kT, kT, st.seed);
        stone_mottle(cr, kT, kT, kT, k, st.seed, 0.3);
    }
    coping(cr, st);
    if (st.noble) gold_inlay(cr, 11.8, kT);
}

void draw_block(cairo_t* cr, const BlockStyle& st) { block_body(cr, st); }

const RegisterArt reg_wall{{"spr_wall", 1, 75, 75, 0, 0, [](cairo_t* cr, int) { draw_block(cr, kStyleA); },
                            {{0, 0, 75, 75}}}};
const RegisterArt reg_nwall{{"spr_nwall", 1, 75, 75, 0, 0, [](cairo_t* cr, int) { draw_block(cr, kStyleB); },
                             {{0, 0, 75, 75}}}};

}  // namespace
}  // namespace artgen
