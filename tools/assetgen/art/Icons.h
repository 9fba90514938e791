/*
 * Declares free functions that paint one icon each straight onto the canvas they are given and
 * return nothing, so the order of calls decides what lies on top. The box sets both place and
 * size, since the drawing is scaled from it in fractions. Icons with a fill parameter can be
 * tinted, often with white as the default, while the others bring their own fixed colours.
 */
#pragma once
// Small pictograms drawn into a box (best square): gems, stars, the item symbols, menu symbols.
// They share one flat style: a saturated fill, a darker outline and a soft highlight.

#include "tools/assetgen/art/Palette.h"
#include "tools/assetgen/raster/Canvas.h"

namespace assetgen::icons {

// The direction is the side the tip points to; arrow and chevron are the functions here that take
// it.
enum class Direction { UP, DOWN, LEFT, RIGHT };

void ruby(Canvas& c, const Box& box);
void star(Canvas& c, const Box& box, const Rgba& fill = palette::kGold);
void emptyStar(Canvas& c, const Box& box);
void bolt(Canvas& c, const Box& box);
void extraBalls(Canvas& c, const Box& box);
// Unlike star, this has no default fill, so a caller must name the colour.
void ball(Canvas& c, const Box& box, const Rgba& fill);
void bomb(Canvas& c, const Box& box);
void undoArrow(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void retryArrow(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void pause(Canvas& c, const Box& box);
void gear(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
// With on false, a cross takes the place of the sound waves.
void speaker(Canvas& c, const Box& box, bool on, const Rgba& fill = palette::kWhite);
void question(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void house(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void cross(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void check(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
// This one follows a box that is not square: it stretches, where chevron keeps its shape.
void arrow(Canvas& c, const Box& box, Direction direction, const Rgba& fill = palette::kWhite);
void chevron(Canvas& c, const Box& box, Direction direction, const Rgba& fill = palette::kWhite);
void plus(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void gift(Canvas& c, const Box& box);
void chest(Canvas& c, const Box& box, bool open);
void clock(Canvas& c, const Box& box);
void hand(Canvas& c, const Box& box);
void lock(Canvas& c, const Box& box);
void share(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void gamepad(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void trophy(Canvas& c, const Box& box);
void medal(Canvas& c, const Box& box);
void podium(Canvas& c, const Box& box);
void people(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void play(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void film(Canvas& c, const Box& box);
void door(Canvas& c, const Box& box);
void cart(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void dots(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void heart(Canvas& c, const Box& box);
void link(Canvas& c, const Box& box, const Rgba& fill = palette::kWhite);
void guideDots(Canvas& c, const Box& box, bool bounce, const Rgba& fill = palette::kWhite);
void shield(Canvas& c, const Box& box);

}  // namespace assetgen::icons
