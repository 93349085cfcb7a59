"""The roster, and the kit of pieces that its fighters wear. See resources/art/fighters/README.md."""
