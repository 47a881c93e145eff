'use strict';
// A local stand-in for the hosted backend, for tests only: the auth and REST interfaces
// on 127.0.0.1 over a real PostgreSQL, plus a control interface under /_double/ to
// change settings and inject faults. Never logs bodies or headers: they carry secrets.
//
// Environment: PGHOST/PGPORT/PGDATABASE (the database), DOUBLE_KEY (the publishable key
// it accepts), DOUBLE_PORT_FILE (where to write the port it listens on),
// DOUBLE_REFRESH_REUSE_SECONDS (how long after a session's last refresh a spent refresh
// token is still answered with the current session; 10, as the service's default).
const fs = require('fs');
const http = require('http');
const { Pool } = require('pg');
const { Auth } = require('./auth');
const { Rest } = require('./rest');
const { json, gatewayError } = require('./replies');

const settings = {
  confirmSignUp: false,
  accessTtlSeconds: 3600,
  refreshTtlSeconds: 7 * 24 * 3600,
  refreshReuseSeconds: Number(process.env.DOUBLE_REFRESH_REUSE_SECONDS || 10),
  maxRows: 1000,
};
// A fault hits the requests whose path starts with `path`, after letting `after` of them pass.
const faults = { failNext: 0, failStatus: 500, dropNext: 0, delayNext: 0, delayMs: 0, path: '/', after: 0 };
const stats = { requests: 0, auth: 0, rest: 0 };
const key = process.env.DOUBLE_KEY;
if (!key) {
  console.error('backend double: DOUBLE_KEY is not set');
  process.exit(2);
}
if (!(settings.refreshReuseSeconds >= 0)) {
  console.error(`backend double: DOUBLE_REFRESH_REUSE_SECONDS must be a number of seconds, not "${process.env.DOUBLE_REFRESH_REUSE_SECONDS}"`);
  process.exit(2);
}

const admin = new Pool({ user: 'postgres', max: 4 });
const api = new Pool({ user: 'authenticator', max: 8 });
const auth = new Auth(admin, settings);
const rest = new Rest(api, auth, settings);

const readBody = (req) => new Promise((resolve, reject) => {
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
  req.on('error', reject);
});
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function control(req, res, path, body) {
  if (path === '/_double/settings' && req.method === 'POST') Object.assign(settings, body);
  else if (path === '/_double/faults' && req.method === 'POST') Object.assign(faults, { failNext: 0, dropNext: 0, delayNext: 0, path: '/', after: 0 }, body);
  else if (path === '/_double/expire-tokens' && req.method === 'POST') await auth.expireAccessTokens();
  else if (path === '/_double/confirm' && req.method === 'POST') await auth.confirm(body.email);
  else if (path !== '/_double/stats') return json(res, 404, { message: 'unknown control' });
  json(res, 200, { settings, faults, stats });
}

async function serveApi(req, res, url, body, text) {
  const path = url.pathname;
  if (path === '/auth/v1/signup' && req.method === 'POST') return auth.signUp(req, res, body);
  if (path === '/auth/v1/token' && req.method === 'POST') return auth.token(req, res, body, url.searchParams.get('grant_type'));
  if (path === '/auth/v1/logout' && req.method === 'POST') return auth.logout(req, res, url.searchParams.get('scope') || 'global');
  if (path === '/auth/v1/user' && req.method === 'GET') return auth.user(req, res);
  const table = /^\/rest\/v1\/([A-Za-z_][A-Za-z0-9_]*)$/.exec(path);
  if (table) return rest.handle(req, res, table[1], url.searchParams, body, text);
  json(res, 404, { message: 'no route' });
}

async function handle(req, res) {
  const url = new URL(req.url, 'http://127.0.0.1');
  const text = await readBody(req);
  let body = {};
  if (text) {
    try {
      body = JSON.parse(text);
    } catch {
      return json(res, 400, { code: 'PGRST102', details: null, hint: null, message: 'Empty or invalid json' });
    }
  }
  if (url.pathname.startsWith('/_double/')) return control(req, res, url.pathname, body);

  stats.requests += 1;
  if (url.pathname.startsWith('/auth/')) stats.auth += 1;
  if (url.pathname.startsWith('/rest/')) stats.rest += 1;
  const apikey = req.headers.apikey;
  if (!apikey) return gatewayError(res, 401, 'No API key found in request', 'No `apikey` request header or url param was found.');
  if (apikey !== key) return gatewayError(res, 401, 'Invalid API key', 'Double check your Supabase `anon` or `service_role` API key.');

  let faulty = url.pathname.startsWith(faults.path);
  if (faulty && faults.after > 0) {
    faults.after -= 1;
    faulty = false;
  }
  if (faulty && faults.delayNext > 0) {
    faults.delayNext -= 1;
    await sleep(faults.delayMs);
  }
  if (faulty && faults.failNext > 0) {
    faults.failNext -= 1;
    return json(res, faults.failStatus, { message: 'Injected failure' });
  }
  if (faulty && faults.dropNext > 0) {
    // The work is done and committed, but the answer never arrives.
    faults.dropNext -= 1;
    const sink = { writeHead() {}, end() {}, setHeader() {} };
    await serveApi(req, sink, url, body, text);
    return req.socket.destroy();
  }
  return serveApi(req, res, url, body, text);
}

async function main() {
  await rest.load(admin);
  const server = http.createServer((req, res) => {
    const started = Date.now();
    res.on('finish', () => console.log(`${req.method} ${req.url.split('?')[0]} ${res.statusCode} ${Date.now() - started}ms`));
    handle(req, res).catch((e) => {
      console.error(`${req.method} ${req.url.split('?')[0]} failed: ${e.message}`);
      if (!res.headersSent) json(res, 500, { message: 'Internal server error' });
    });
  });
  server.listen(0, '127.0.0.1', () => {
    const { port } = server.address();
    if (process.env.DOUBLE_PORT_FILE) fs.writeFileSync(process.env.DOUBLE_PORT_FILE, `${port}\n`);
    console.log(`backend double listening on 127.0.0.1:${port}`);
  });
  const stop = () => server.close(() => Promise.all([admin.end(), api.end()]).then(() => process.exit(0)));
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

main().catch((e) => {
  console.error(`backend double: ${e.message}`);
  process.exit(1);
});
