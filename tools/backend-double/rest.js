'use strict';
// The REST table interface: upsert and select on public tables, each request in one
// transaction that takes the caller's role and claims, so row-level security decides
// what a user reaches. Values travel only as query parameters; names are checked
// against the table's real columns before they are quoted into the statement.
const { json, restError } = require('./replies');

const OPERATORS = { eq: '=', neq: '<>', gt: '>', gte: '>=', lt: '<', lte: '<=' };
const RESERVED = new Set(['select', 'order', 'limit', 'offset', 'on_conflict', 'columns']);
const quote = (name) => `"${name.replace(/"/g, '""')}"`;

function statusOf(code, role) {
  if (code === '42501') return role === 'anon' ? 401 : 403;
  if (code === '23505' || code === '23503') return 409;
  if (/^2[23]/.test(code) || code === '42703') return 400;
  return 500;
}

class BadRequest extends Error {
  constructor(code, message) {
    super(message);
    this.code = code;
  }
}

class Rest {
  constructor(pool, auth, settings) {
    this.pool = pool;
    this.auth = auth;
    this.settings = settings;
    this.tables = new Map();  // table name -> Set of column names
  }

  async load(admin) {
    const found = await admin.query(
      "select table_name, column_name from information_schema.columns where table_schema = 'public'");
    for (const { table_name: table, column_name: column } of found.rows) {
      if (!this.tables.has(table)) this.tables.set(table, new Set());
      this.tables.get(table).add(column);
    }
  }

  column(table, name) {
    if (!this.tables.get(table).has(name)) {
      throw new BadRequest('PGRST204', `Could not find the '${name}' column of '${table}' in the schema cache`);
    }
    return quote(name);
  }

  async handle(req, res, table, query, body, text) {
    if (!this.tables.has(table)) return restError(res, 404, 'PGRST205', `Could not find the table 'public.${table}' in the schema cache`);
    const who = await this.auth.bearer(req);
    if (who && who.expired) {
      return restError(res, 401, 'PGRST303', 'JWT expired', { 'WWW-Authenticate': 'Bearer error="invalid_token", error_description="JWT expired"' });
    }
    if (who && who.invalid) return restError(res, 401, 'PGRST301', 'No suitable key or wrong key type');
    const role = who ? 'authenticated' : 'anon';
    const claims = who ? { sub: who.account.user_id, role } : { role };
    try {
      if (req.method === 'POST') {
        await this.asRole(role, claims, (client) => this.upsert(client, req, table, query, body, text));
        res.writeHead(201);
        return res.end();
      }
      if (req.method === 'GET') {
        const text = await this.asRole(role, claims, (client) => this.select(client, table, query));
        res.writeHead(200, { 'Content-Type': 'application/json' });
        return res.end(text);
      }
      return restError(res, 405, 'PGRST117', `Unsupported HTTP method: ${req.method}`);
    } catch (e) {
      if (e instanceof BadRequest) return restError(res, 400, e.code, e.message);
      if (e.code && typeof e.code === 'string') return json(res, statusOf(e.code, role), { code: e.code, details: e.detail || null, hint: e.hint || null, message: e.message });
      throw e;
    }
  }

  async asRole(role, claims, work) {
    const client = await this.pool.connect();
    try {
      await client.query('begin');
      await client.query(
        "select set_config('role', $1, true), set_config('request.jwt.claims', $2, true), set_config('TimeZone', 'UTC', true)",
        [role, JSON.stringify(claims)]);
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

  async upsert(client, req, table, query, body, text) {
    const rows = Array.isArray(body) ? body : [body];
    if (!rows.length) return;
    if (rows.some((r) => r === null || typeof r !== 'object' || Array.isArray(r))) throw new BadRequest('PGRST102', 'Empty or invalid json');
    const keys = Object.keys(rows[0]).sort();
    const signature = keys.join(',');
    if (rows.some((r) => Object.keys(r).sort().join(',') !== signature)) throw new BadRequest('PGRST102', 'All object keys must match');
    const columns = keys.map((k) => this.column(table, k));
    const list = columns.join(', ');
    let sql = `insert into public.${quote(table)} (${list}) select ${list} from json_populate_recordset(null::public.${quote(table)}, $1::json)`;
    const prefer = String(req.headers.prefer || '');
    if (query.has('on_conflict')) {
      const target = query.get('on_conflict').split(',').map((c) => this.column(table, c)).join(', ');
      if (prefer.includes('resolution=merge-duplicates')) {
        sql += ` on conflict (${target}) do update set ${columns.map((c) => `${c} = excluded.${c}`).join(', ')}`;
      } else if (prefer.includes('resolution=ignore-duplicates')) {
        sql += ` on conflict (${target}) do nothing`;
      }
    }
    await client.query(sql, [Array.isArray(body) ? text : JSON.stringify(rows)]);
  }

  async select(client, table, query) {
    const where = [];
    const params = [];
    for (const [key, value] of query) {
      if (RESERVED.has(key)) continue;
      const column = this.column(table, key);
      const dot = value.indexOf('.');
      const op = dot < 0 ? '' : value.slice(0, dot);
      const operand = value.slice(dot + 1);
      if (op === 'is' && ['null', 'true', 'false'].includes(operand)) {
        where.push(`${column} is ${operand}`);
      } else if (OPERATORS[op]) {
        params.push(operand);
        where.push(`${column} ${OPERATORS[op]} $${params.length}`);
      } else {
        throw new BadRequest('PGRST100', `failed to parse filter (${value})`);
      }
    }
    const selected = query.get('select') || '*';
    const fields = selected === '*' ? '*' : selected.split(',').map((c) => this.column(table, c)).join(', ');
    const order = (query.get('order') || '').split(',').filter(Boolean).map((term) => {
      const [name, direction = 'asc', nulls] = term.split('.');
      if (!['asc', 'desc'].includes(direction) || (nulls && !['nullsfirst', 'nullslast'].includes(nulls))) {
        throw new BadRequest('PGRST100', `failed to parse order (${term})`);
      }
      return `${this.column(table, name)} ${direction}${nulls ? (nulls === 'nullsfirst' ? ' nulls first' : ' nulls last') : ''}`;
    });
    // The hosted service cuts every answer at its row cap, silently.
    const asked = query.has('limit') ? Number.parseInt(query.get('limit'), 10) : Infinity;
    if (Number.isNaN(asked) || asked < 0) throw new BadRequest('PGRST100', 'failed to parse limit');
    params.push(Math.min(asked, this.settings.maxRows));
    const limit = `$${params.length}`;
    params.push(Math.max(0, Number.parseInt(query.get('offset') || '0', 10) || 0));
    const offset = `$${params.length}`;
    const inner = `select ${fields} from public.${quote(table)}${where.length ? ` where ${where.join(' and ')}` : ''}` +
      `${order.length ? ` order by ${order.join(', ')}` : ''} limit ${limit} offset ${offset}`;
    const found = await client.query(`select coalesce(json_agg(t), '[]'::json)::text as rows from (${inner}) t`, params);
    return found.rows[0].rows;
  }
}

module.exports = { Rest };
