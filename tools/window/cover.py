#!/usr/bin/env python3
"""Covers an X window with another for a while, then takes the cover away, as a window dragged over it would.
Usage: cover.py WINDOW [SECONDS]"""
import ctypes
import sys
import time

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_ulong)]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
x11.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


class Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("padding", ctypes.c_char * 256)]


display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cover: no display")
window = int(sys.argv[1])
seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 1
root = x11.XDefaultRootWindow(display)
attributes = Attributes()
if not x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
    sys.exit("cover: no such window")
x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
x11.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
cover = x11.XCreateSimpleWindow(display, root, x.value, y.value, attributes.width, attributes.height, 0, 0, 0xffffff)
x11.XMapRaised(display, cover)
x11.XSync(display, 0)
time.sleep(seconds)
x11.XDestroyWindow(display, cover)
x11.XSync(display, 0)
x11.XCloseDisplay(display)
