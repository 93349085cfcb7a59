"""Landscapes: a kit of props (sky, land, plants, buildings) and the pictures that are composed from it.

Props stand on the origin and are lit from the right. They have no outline, and take their colours from a
Tone, so that one prop serves at any distance and in any weather.
"""
