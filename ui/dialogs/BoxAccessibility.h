#pragma once

// A box reads itself to assistive technology the way the desktop's own
// message boxes do: the box as an alert named by its caption, its message as
// a label whose name is the text shown. Done once, before the first box.
void installBoxAccessibility();
