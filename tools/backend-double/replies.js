'use strict';
// The error shapes the hosted backend answers with, and plain JSON replies.

function json(res, status, body, headers = {}) {
  const text = body === undefined ? '' : JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': 'application/json', ...headers });
  res.end(text);
}

const API_VERSION_HEADER = 'X-Supabase-Api-Version';
const API_VERSION_2024 = '2024-01-01';

// The auth API version a request asks for: a date (YYYY-MM-DD) on or after 2024-01-01
// selects that version; no header, an earlier date or anything unreadable the first
// one (null). Errors in a later version than the first name it in the same header.
function apiVersion(req) {
  const asked = String(req.headers[API_VERSION_HEADER.toLowerCase()] || '');
  const date = new Date(`${asked}T00:00:00Z`);
  const readable = !Number.isNaN(date.getTime()) && date.toISOString().slice(0, 10) === asked;
  return readable && asked >= API_VERSION_2024 ? API_VERSION_2024 : null;
}

const versionHeader = (version) => (version ? { [API_VERSION_HEADER]: version } : {});

// Auth errors: the versioned shape for the 2024 API, else the legacy one.
function authError(req, res, status, code, message, extra = {}) {
  const version = apiVersion(req);
  if (version) {
    json(res, status, { code, message, ...extra }, versionHeader(version));
  } else {
    json(res, status, { code: status, error_code: code, msg: message, ...extra });
  }
}

function oauthError(req, res, status, error, description) {
  json(res, status, { error, error_description: description }, versionHeader(apiVersion(req)));
}

function gatewayError(res, status, message, hint) {
  json(res, status, { message, hint });
}

function restError(res, status, code, message, headers = {}) {
  json(res, status, { code, details: null, hint: null, message }, headers);
}

module.exports = { json, authError, oauthError, gatewayError, restError };
