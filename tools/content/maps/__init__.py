"""Lays out each recipe as a map: its plan says where things stand, its city how they look."""
