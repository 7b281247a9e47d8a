"""The cast, painted as cut-out rigs that breathe and blink."""
