# Prints "uncovered" when the display shows all of a rectangle of the screen within a window, and no window that it
# shows at its top level over the window's top level meets it: the window's id, then the rectangle's left, top, right
# and bottom. The display's tree stacks the children of each window from the bottom up, and shows each child only
# within its parent; a window manager shows a window within a frame of its own, a top level, which it may draw smaller
# for a moment, as while it restores the window from a minimised one. A window that it does not stack, such as a
# line's preview, is a top level itself.
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
class Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("window_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]
Windows = ctypes.POINTER(ctypes.c_ulong)
x.XOpenDisplay.restype = ctypes.c_void_p
x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, Windows, Windows, ctypes.POINTER(Windows),
                         ctypes.POINTER(ctypes.c_uint)]
x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attributes)]
x.XFree.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
IS_VIEWABLE = 2
INPUT_OUTPUT = 1
# A window that goes meanwhile is not an error that ends the look.
ignored = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, error: 0)
x.XSetErrorHandler(ctypes.cast(ignored, ctypes.c_void_p))
display = x.XOpenDisplay(None)
def tree(window):
    root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), Windows(), ctypes.c_uint()
    if not x.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                        ctypes.byref(count)):
        return None, None, []
    from_the_bottom = children[:count.value]
    if children:
        x.XFree(children)
    return root.value, parent.value, from_the_bottom
def shown(window):
    attributes = Attributes()
    if not x.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        return None
    return attributes if attributes.map_state == IS_VIEWABLE and attributes.window_class == INPUT_OUTPUT else None
def meets(attributes, left, top, right, bottom):
    edge = 2 * attributes.border_width
    return (attributes.x < right and left < attributes.x + attributes.width + edge and
            attributes.y < bottom and top < attributes.y + attributes.height + edge)
def shows_within(lineage, left, top, right, bottom):
    # From the top level down: each window's inside, less its border, on the screen, within its parent's.
    inside_left = inside_top = 0
    for window in reversed(lineage):
        attributes = shown(window)
        if not attributes:
            return False
        inside_left += attributes.x + attributes.border_width
        inside_top += attributes.y + attributes.border_width
        if (left < inside_left or top < inside_top or inside_left + attributes.width < right or
                inside_top + attributes.height < bottom):
            return False
    return True
window = int(sys.argv[1])
rectangle = [int(side) for side in sys.argv[2:6]]
root, parent, _ = tree(window)
lineage = [window]
while parent and parent != root:
    lineage.append(parent)
    _, parent, _ = tree(parent)
top_level = lineage[-1]
stacked = tree(root)[2] if root else []
if top_level in stacked and shows_within(lineage, *rectangle):
    above = [shown(other) for other in stacked[stacked.index(top_level) + 1:]]
    if not any(attributes and meets(attributes, *rectangle) for attributes in above):
        print("uncovered")
x.XCloseDisplay(display)
