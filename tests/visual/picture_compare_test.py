"""The comparison passes pixel noise and fails on moved, missing, overlapping or recoloured parts."""

import unittest

import numpy as np
from PIL import Image

from picture_compare import ALLOWED_PIXELS, REFERENCE_SIZE, Comparison


def screen_with_button(x=60, y=200, colour=(60, 180, 80), covered=False):
    """A dark screen with one 60 x 20 button (at reference scale) and an optional patch over it."""
    pixels = np.full((REFERENCE_SIZE[1], REFERENCE_SIZE[0], 3), 30, dtype=np.uint8)
    pixels[y:y + 20, x:x + 60] = colour
    if covered:
        pixels[y + 5:y + 15, x + 20:x + 40] = (240, 240, 240)
    return Image.fromarray(pixels, "RGB")


def with_noise(picture, seed=3):
    pixels = np.asarray(picture, dtype=np.int16).copy()
    generator = np.random.default_rng(seed)
    pixels += generator.integers(-12, 13, pixels.shape, dtype=np.int16)  # faint everywhere
    for y, x in generator.integers(0, (REFERENCE_SIZE[1], REFERENCE_SIZE[0]), (30, 2)):
        pixels[y, x] = 255 - pixels[y, x]  # strong but lone
    return Image.fromarray(np.clip(pixels, 0, 255).astype(np.uint8), "RGB")


class PictureCompareTest(unittest.TestCase):
    def test_cases(self):
        reference = screen_with_button()
        cases = [
            ("the same picture", reference, True),
            ("faint noise and lone wrong pixels", with_noise(reference), True),
            ("the button 2 pixels (8 design units) to the right", screen_with_button(x=62), False),
            ("the button 2 pixels lower", screen_with_button(y=202), False),
            ("the button gone", screen_with_button(colour=(30, 30, 30)), False),
            ("the button in another colour", screen_with_button(colour=(200, 80, 60)), False),
            ("something drawn over the button", screen_with_button(covered=True), False),
        ]
        for name, candidate, matches in cases:
            with self.subTest(name):
                comparison = Comparison(reference, candidate)
                self.assertEqual(comparison.matches, matches, f"{comparison.changed_pixels} changed pixels")

    def test_the_difference_picture_marks_the_changes_in_red(self):
        comparison = Comparison(screen_with_button(), screen_with_button(x=62))
        difference = np.asarray(comparison.difference_picture())
        red = (difference == (255, 0, 0)).all(axis=2)
        self.assertGreater(red.sum(), ALLOWED_PIXELS)
        self.assertTrue(red[200:220, 60:62].all(), "the uncovered left edge of the button is marked")


if __name__ == "__main__":
    unittest.main()
