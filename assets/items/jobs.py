"""One job for each file of items."""

from studio import launch


def jobs():
    return launch.jobs("items")
