"""Compares a screen's picture with its small reference picture.

Both are brought to 180 x 320 (a box filter: one reference pixel is 4 x 4 design units, so
anti-aliasing and sub-pixel noise average out) with 16 levels a channel. A pixel has changed when one of its channels
moved by more than CHANNEL_TOLERANCE; a changed pixel counts only with at least
NEIGHBOURS_NEEDED changed neighbours, so lone noisy pixels pass. Anything that moves by 8 design
units, disappears, overlaps or changes colour changes a band or a patch of pixels, far more
than ALLOWED_PIXELS.
"""

import numpy as np
from PIL import Image, ImageOps

REFERENCE_SIZE = (180, 320)
CHANNEL_BITS = 4  # a channel off by at most 15: well inside the tolerance, and half the file size
CHANNEL_TOLERANCE = 40
NEIGHBOURS_NEEDED = 2
ALLOWED_PIXELS = 6


def shrink(picture):
    """The form references are kept in: 180 x 320, 16 levels a channel."""
    return ImageOps.posterize(picture.convert("RGB").resize(REFERENCE_SIZE, Image.BOX), CHANNEL_BITS)


def _changed_neighbours(changed):
    padded = np.pad(changed.astype(np.int8), 1)
    height, width = changed.shape
    return sum(padded[1 + dy:1 + dy + height, 1 + dx:1 + dx + width]
               for dy in (-1, 0, 1) for dx in (-1, 0, 1) if (dy, dx) != (0, 0))


class Comparison:
    """`counted`: the changed pixels that fail the check; `isolated`: the tolerated ones."""

    def __init__(self, reference, candidate):
        ours, theirs = np.asarray(reference, dtype=np.int16), np.asarray(candidate, dtype=np.int16)
        changed = np.abs(ours - theirs).max(axis=2) > CHANNEL_TOLERANCE
        self.counted = changed & (_changed_neighbours(changed) >= NEIGHBOURS_NEEDED)
        self.isolated = changed & ~self.counted
        self._reference = ours

    @property
    def changed_pixels(self):
        return int(self.counted.sum())

    @property
    def matches(self):
        return self.changed_pixels <= ALLOWED_PIXELS

    def difference_picture(self):
        """The reference dimmed to grey, counted changes in red, tolerated ones in yellow."""
        grey = (self._reference.mean(axis=2) * 0.35).astype(np.uint8)
        picture = np.stack([grey, grey, grey], axis=2)
        picture[self.isolated] = (255, 220, 0)
        picture[self.counted] = (255, 0, 0)
        return Image.fromarray(picture, "RGB")
