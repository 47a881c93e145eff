'use strict';
// The error shapes the hosted backend answers with, and plain JSON replies.

function json(res, status, body, headers = {}) {
  const text = body === undefined ? '' : JSON.stringify(body);
  res.writeHead(status, { 'Content-Type': 'application/json', ...headers });
  res.end(text);
}

// Auth errors: the versioned shape when the client asks for the 2024 API, else the legacy one.
function authError(req, res, status, code, message, extra = {}) {
  if (req.headers['x-supabase-api-version']) {
    json(res, status, { code, message, ...extra });
  } else {
    json(res, status, { code: status, error_code: code, msg: message, ...extra });
  }
}

function oauthError(res, status, error, description) {
  json(res, status, { error, error_description: description });
}

function gatewayError(res, status, message, hint) {
  json(res, status, { message, hint });
}

function restError(res, status, code, message, headers = {}) {
  json(res, status, { code, details: null, hint: null, message }, headers);
}

module.exports = { json, authError, oauthError, gatewayError, restError };
