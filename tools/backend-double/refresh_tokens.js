'use strict';
// Refresh tokens name their session and their number in its chain, sealed with a key
// that lives as long as the double (and so as long as its database). The double can
// then hand back a session's current token without storing any token.
const crypto = require('crypto');

const key = crypto.randomBytes(32);
const seal = (payload) => crypto.createHmac('sha256', key).update(payload).digest();

function mintRefreshToken(sessionId, count) {
  const payload = Buffer.from(`${sessionId}/${count}`).toString('base64url');
  return `${payload}.${seal(payload).toString('base64url')}`;
}

// {sessionId, count} of a token this double minted, else null.
function readRefreshToken(token) {
  const [payload, tag, ...rest] = String(token).split('.');
  if (!payload || !tag || rest.length) return null;
  const given = Buffer.from(tag, 'base64url');
  const expected = seal(payload);
  if (given.length !== expected.length || !crypto.timingSafeEqual(given, expected)) return null;
  const [sessionId, count] = Buffer.from(payload, 'base64url').toString('utf8').split('/');
  return { sessionId, count: Number(count) };
}

module.exports = { mintRefreshToken, readRefreshToken };
