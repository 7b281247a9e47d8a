"""One module for each person. docs/story.md says who they are."""
