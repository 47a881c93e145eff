'use strict';
// The auth service: accounts by e-mail and password, opaque access tokens with an
// expiry, and rotating refresh tokens. Its tables are in double_auth, out of the API
// roles' reach.
const crypto = require('crypto');
const { json, authError, oauthError } = require('./replies');
const { mintRefreshToken, readRefreshToken } = require('./refresh_tokens');

const hash = (token) => crypto.createHash('sha256').update(token).digest('hex');
const newToken = () => crypto.randomBytes(32).toString('base64url');
const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

function hashPassword(password) {
  const salt = crypto.randomBytes(16);
  return `${salt.toString('hex')}:${crypto.scryptSync(password, salt, 32).toString('hex')}`;
}

function passwordMatches(password, stored) {
  const [salt, expected] = stored.split(':');
  const actual = crypto.scryptSync(password, Buffer.from(salt, 'hex'), 32);
  return crypto.timingSafeEqual(actual, Buffer.from(expected, 'hex'));
}

function userRecord(row) {
  const at = (t) => (t ? new Date(t).toISOString() : null);
  return {
    id: row.user_id,
    aud: 'authenticated',
    role: 'authenticated',
    email: row.email,
    email_confirmed_at: at(row.confirmed_at),
    app_metadata: { provider: 'email', providers: ['email'] },
    user_metadata: {},
    identities: [],
    created_at: at(row.created_at),
    updated_at: at(row.created_at),
  };
}

class Auth {
  constructor(admin, settings) {
    this.db = admin;
    this.settings = settings;
  }

  async openSession(client, account) {
    const id = crypto.randomUUID();
    await client.query(
      'insert into double_auth.sessions (id, user_id, refresh_expires_at) values ($1, $2, now() + make_interval(secs => $3))',
      [id, account.user_id, this.settings.refreshTtlSeconds]);
    return this.sessionAnswer(client, account, id, 0);
  }

  // A new access token of the session, with its refresh token number `count`.
  async sessionAnswer(client, account, sessionId, count) {
    const access = newToken();
    const { accessTtlSeconds } = this.settings;
    await client.query(
      "insert into double_auth.access_tokens (token_hash, session_id, expires_at) values ($1, $2, now() + make_interval(secs => $3))",
      [hash(access), sessionId, accessTtlSeconds]);
    return {
      access_token: access,
      token_type: 'bearer',
      expires_in: accessTtlSeconds,
      expires_at: Math.floor(Date.now() / 1000) + accessTtlSeconds,
      refresh_token: mintRefreshToken(sessionId, count),
      user: userRecord(account),
      weak_password: null,
    };
  }

  async transaction(work) {
    const client = await this.db.connect();
    try {
      await client.query('begin');
      const result = await work(client);
      await client.query('commit');
      return result;
    } catch (e) {
      await client.query('rollback').catch(() => {});
      throw e;
    } finally {
      client.release();
    }
  }

  async signUp(req, res, body) {
    const email = String(body.email || '').trim().toLowerCase();
    const password = String(body.password || '');
    if (!EMAIL.test(email)) return authError(req, res, 400, 'validation_failed', 'Unable to validate email address: invalid format');
    if (password.length < 6) {
      return authError(req, res, 422, 'weak_password', 'Password should be at least 6 characters.', { weak_password: { reasons: ['length'] } });
    }
    const confirm = this.settings.confirmSignUp;
    const result = await this.transaction(async (client) => {
      const existing = await client.query('select * from double_auth.accounts where email = $1', [email]);
      if (existing.rows.length) return { existing: existing.rows[0] };
      const id = crypto.randomUUID();
      await client.query('insert into auth.users (id) values ($1)', [id]);
      const inserted = await client.query(
        'insert into double_auth.accounts (user_id, email, password_hash, confirmed_at) values ($1, $2, $3, case when $4 then null else now() end) returning *',
        [id, email, hashPassword(password), confirm]);
      const account = inserted.rows[0];
      return confirm ? { user: userRecord(account) } : { session: await this.openSession(client, account) };
    });
    if (result.existing) {
      if (!confirm) return authError(req, res, 422, 'user_already_exists', 'User already registered');
      // Confirmation on: the service does not reveal that the address is taken.
      return json(res, 200, { ...userRecord({ ...result.existing, user_id: crypto.randomUUID() }), identities: [] });
    }
    json(res, 200, result.session || { ...result.user, confirmation_sent_at: new Date().toISOString() });
  }

  async token(req, res, body, grantType) {
    if (grantType === 'password') return this.passwordGrant(req, res, body);
    if (grantType === 'refresh_token') return this.refreshGrant(req, res, body);
    return authError(req, res, 400, 'validation_failed', 'unsupported_grant_type');
  }

  async passwordGrant(req, res, body) {
    const email = String(body.email || '').trim().toLowerCase();
    const password = String(body.password || '');
    const session = await this.transaction(async (client) => {
      const found = await client.query('select * from double_auth.accounts where email = $1', [email]);
      const account = found.rows[0];
      if (!account || !passwordMatches(password, account.password_hash)) return { error: ['invalid_credentials', 'Invalid login credentials'] };
      if (!account.confirmed_at) return { error: ['email_not_confirmed', 'Email not confirmed'] };
      return this.openSession(client, account);
    });
    if (session.error) return authError(req, res, 400, ...session.error);
    json(res, 200, session);
  }

  // The current refresh token rotates. A spent one answers with the session's current
  // token (and a new access token) when it is the current one's parent, whose answer
  // the client lost, or when the session last refreshed within the reuse interval
  // (concurrent refreshes); any other reuse ends the session.
  async refreshGrant(req, res, body) {
    if (!body.refresh_token) return oauthError(req, res, 400, 'invalid_request', 'refresh_token required');
    const notFound = { error: ['refresh_token_not_found', 'Invalid Refresh Token: Refresh Token Not Found'] };
    const presented = readRefreshToken(body.refresh_token);
    const session = !presented ? notFound : await this.transaction(async (client) => {
      // The row lock makes refreshes of one session take turns.
      const found = await client.query(
        `select s.revoked, s.refresh_count, s.refresh_expires_at < now() as expired,
                s.refreshed_at > now() - make_interval(secs => $2) as recent, a.*
           from double_auth.sessions s join double_auth.accounts a on a.user_id = s.user_id
          where s.id = $1 for update of s`, [presented.sessionId, this.settings.refreshReuseSeconds]);
      const row = found.rows[0];
      // A signed-out session's refresh tokens are gone.
      if (!row || row.revoked) return notFound;
      if (row.expired) return { error: ['session_expired', 'Invalid Refresh Token: Session Expired'] };
      const behind = row.refresh_count - presented.count;
      if (behind > 1 && !row.recent) {
        await client.query('update double_auth.sessions set revoked = true where id = $1', [presented.sessionId]);
        return { error: ['refresh_token_already_used', 'Invalid Refresh Token: Already Used'] };
      }
      const count = behind === 0 ? row.refresh_count + 1 : row.refresh_count;
      await client.query(
        `update double_auth.sessions set refreshed_at = now(), refresh_count = $2,
                refresh_expires_at = case when $2 > refresh_count then now() + make_interval(secs => $3) else refresh_expires_at end
          where id = $1`, [presented.sessionId, count, this.settings.refreshTtlSeconds]);
      return this.sessionAnswer(client, row, presented.sessionId, count);
    });
    if (session.error) return authError(req, res, 400, ...session.error);
    json(res, 200, session);
  }

  // The account behind a bearer token: {account}, or {expired: true}, or null.
  async bearer(req) {
    const match = /^Bearer (.+)$/i.exec(req.headers.authorization || '');
    if (!match) return null;
    const found = await this.db.query(
      `select t.expires_at < now() as expired, s.id as session_id, s.revoked, a.*
         from double_auth.access_tokens t join double_auth.sessions s on s.id = t.session_id
         join double_auth.accounts a on a.user_id = s.user_id where t.token_hash = $1`, [hash(match[1])]);
    const row = found.rows[0];
    if (!row) return { invalid: true };
    if (row.expired) return { expired: true };
    return { account: row };
  }

  async user(req, res) {
    const who = await this.bearer(req);
    if (!who) return authError(req, res, 401, 'no_authorization', 'This endpoint requires a valid Bearer token');
    if (!who.account) return authError(req, res, 403, 'bad_jwt', 'invalid JWT: unable to parse or verify signature, token has invalid claims: token is expired');
    if (who.account.revoked) return authError(req, res, 403, 'session_not_found', 'Session from session_id claim in JWT does not exist');
    json(res, 200, userRecord(who.account));
  }

  async logout(req, res, scope) {
    if (!['global', 'local', 'others'].includes(scope)) return authError(req, res, 400, 'validation_failed', 'Unsupported logout scope');
    const who = await this.bearer(req);
    if (!who) return authError(req, res, 401, 'no_authorization', 'This endpoint requires a valid Bearer token');
    if (!who.account) return authError(req, res, 403, 'bad_jwt', 'invalid JWT: unable to parse or verify signature, token has invalid claims: token is expired');
    const { session_id: session, user_id: user } = who.account;
    const [sql, params] = {
      local: ['update double_auth.sessions set revoked = true where id = $1', [session]],
      global: ['update double_auth.sessions set revoked = true where user_id = $1', [user]],
      others: ['update double_auth.sessions set revoked = true where user_id = $1 and id <> $2', [user, session]],
    }[scope];
    await this.db.query(sql, params);
    res.writeHead(204);
    res.end();
  }

  async confirm(email) {
    await this.db.query('update double_auth.accounts set confirmed_at = now() where email = $1', [String(email).toLowerCase()]);
  }

  async expireAccessTokens() {
    await this.db.query("update double_auth.access_tokens set expires_at = now() - interval '1 second' where expires_at > now()");
  }
}

module.exports = { Auth };
