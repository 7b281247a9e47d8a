"""What the puzzle boards change or light up. The boards themselves are in rooms/boards.py."""
