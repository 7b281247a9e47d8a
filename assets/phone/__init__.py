"""What Ha's mobile phone shows on its display."""
