// Snake & Ladder friends tables, played as the test peer plays them, on the
// server's own accounts.
module.exports = require('../../tests/peer/games/snakes.js');
