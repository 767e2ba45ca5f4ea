"""Asks an X window to close, as a window manager does when its close button is pressed. usage: close_window.py ID"""
import ctypes as c
import sys

CLIENT_MESSAGE = 33


class ClientMessage(c.Structure):
    _fields_ = [("type", c.c_int), ("serial", c.c_ulong), ("send_event", c.c_int), ("display", c.c_void_p),
                ("window", c.c_ulong), ("message_type", c.c_ulong), ("format", c.c_int), ("data", c.c_long * 24)]


x11 = c.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = c.c_void_p
x11.XInternAtom.restype = c.c_ulong
display = c.c_void_p(x11.XOpenDisplay(None))
window = int(sys.argv[1])

message = ClientMessage(type=CLIENT_MESSAGE, window=window, format=32,
                        message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, c.c_ulong(window), 0, c.c_long(0), c.byref(message))
x11.XCloseDisplay(display)
