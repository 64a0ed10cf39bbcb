"""Another X client that takes the clipboard, says "taken" once the server
has made it the owner, and holds it until it is stopped."""

import signal

from Xlib import X, display

screen = display.Display()
holder = screen.screen().root.create_window(0, 0, 1, 1, 0, screen.screen().root_depth)
holder.set_selection_owner(screen.intern_atom("CLIPBOARD"), X.CurrentTime)
screen.sync()
print("taken", flush=True)
signal.pause()
