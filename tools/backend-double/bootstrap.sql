-- What a hosted project provides before its users apply backend/schema.sql: the API
-- roles, the auth schema with its users and auth.uid(), and the double's own account
-- tables (which the API roles cannot see).
create role anon nologin;
create role authenticated nologin;
create role authenticator login noinherit;
grant anon, authenticated to authenticator;

create schema auth;
create table auth.users (id uuid primary key);
create function auth.uid() returns uuid language sql stable as $$
  select nullif(current_setting('request.jwt.claims', true)::jsonb ->> 'sub', '')::uuid
$$;
grant usage on schema auth to anon, authenticated;
grant execute on function auth.uid() to anon, authenticated;
grant usage on schema public to anon, authenticated;

create schema double_auth;
create table double_auth.accounts (
  user_id uuid primary key references auth.users (id),
  email text not null unique,
  password_hash text not null,
  confirmed_at timestamptz,
  created_at timestamptz not null default now()
);
-- A session's refresh tokens are numbered: the one numbered refresh_count is current,
-- every lower number is spent.
create table double_auth.sessions (
  id uuid primary key,
  user_id uuid not null references auth.users (id),
  revoked boolean not null default false,
  refresh_count integer not null default 0,
  refreshed_at timestamptz not null default now(),
  refresh_expires_at timestamptz not null
);
create table double_auth.access_tokens (
  token_hash text primary key,
  session_id uuid not null references double_auth.sessions (id),
  expires_at timestamptz not null
);
