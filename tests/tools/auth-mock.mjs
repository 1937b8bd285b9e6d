// Identity providers on the loopback for the tests of federated sign-in: two OpenID issuers
// ("google" and "apple", each an oauth2-mock-server) and a Facebook stand-in: a third mock that
// issues access tokens and a small graph that answers GET /me?fields=id&access_token=... for the
// tokens it issued, and GET /me/friends with the friends that DIR/friends.json names.
//
//   node auth-mock.mjs start DIR   serves in the background; DIR/address.json holds the addresses
//   node auth-mock.mjs stop DIR    ends it
//
// address.json: {"google": issuer, "apple": issuer, "facebook": issuer, "graph": graph address}.
// Client ids are whatever a test asks for: each token's "aud" is the client_id of its request.
// A test gets an identity token as an app does: GET <issuer>/authorize?response_type=code&
// client_id=...&redirect_uri=http://127.0.0.1/cb&nonce=... redirects at once to redirect_uri with
// a "code"; POST <issuer>/token with grant_type=authorization_code, code, client_id and
// redirect_uri answers {"id_token", "access_token"} (PKCE's code_challenge and code_verifier are
// checked when given). The password grant (grant_type=password, username=<subject>) gives tokens
// for a chosen subject; every code-flow token names "johndoe".
//
// The app's --settings for them: "google.issuer", "apple.issuer" (the issuers above, whose keys
// the backend fetches), "google.clientId", "apple.clientId" (the audiences it accepts), and
// "facebook.graphUrl" (the graph); <issuer>/authorize and <issuer>/token are the browser flow's.
import { OAuth2Server } from 'oauth2-mock-server';
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [, , command, dir] = process.argv;
if (!command || !dir) {
  console.error('usage: node auth-mock.mjs start|stop|serve DIR');
  process.exit(2);
}
const addressFile = path.join(dir, 'address.json');
const pidFile = path.join(dir, 'pid');

async function issuer() {
  const server = new OAuth2Server();
  await server.issuer.keys.generate('RS256');
  await server.start(0, '127.0.0.1');
  return server;
}

async function serve() {
  const google = await issuer();
  const apple = await issuer();
  const facebook = await issuer();
  const subjects = new Map(); // Facebook access token -> the account it names
  facebook.service.on('beforeResponse', (response, req) => {
    const subject = req.body.username ?? 'johndoe';
    if (response.body.access_token) subjects.set(response.body.access_token, subject);
  });
  const graph = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    const subject = subjects.get(url.searchParams.get('access_token') ?? '');
    res.setHeader('Content-Type', 'application/json');
    if (url.pathname === '/me/friends' && subject) {
      // A test names each account's friends in DIR/friends.json: {"johndoe": ["<id>", ...]}.
      const file = path.join(dir, 'friends.json');
      const friends = existsSync(file) ? (JSON.parse(readFileSync(file, 'utf8'))[subject] ?? []) : [];
      res.end(JSON.stringify({ data: friends.map((id) => ({ id })) }));
      return;
    }
    if (url.pathname !== '/me' || url.searchParams.get('fields') !== 'id' || !subject) {
      res.statusCode = 400;
      res.end(JSON.stringify({ error: { message: 'Invalid OAuth access token.', type: 'OAuthException' } }));
      return;
    }
    res.end(JSON.stringify({ id: subject }));
  });
  await new Promise((resolve) => graph.listen(0, '127.0.0.1', resolve));
  const addresses = {
    google: google.issuer.url,
    apple: apple.issuer.url,
    facebook: facebook.issuer.url,
    graph: `http://127.0.0.1:${graph.address().port}`,
  };
  writeFileSync(pidFile, String(process.pid));
  writeFileSync(addressFile + '.new', JSON.stringify(addresses));
  renameSync(addressFile + '.new', addressFile); // whole when it appears
  const stop = () => process.exit(0);
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

function stopRunning() {
  if (!existsSync(pidFile)) return;
  try {
    process.kill(Number(readFileSync(pidFile, 'utf8')), 'SIGTERM');
  } catch {
    // already gone
  }
  rmSync(pidFile, { force: true });
  rmSync(addressFile, { force: true });
}

if (command === 'serve') {
  await serve();
} else if (command === 'stop') {
  stopRunning();
} else if (command === 'start') {
  stopRunning();
  mkdirSync(dir, { recursive: true });
  const child = spawn(process.execPath, [fileURLToPath(import.meta.url), 'serve', dir], {
    detached: true,
    stdio: 'ignore',
  });
  child.unref();
  for (let i = 0; i < 200 && !existsSync(addressFile); ++i) await new Promise((r) => setTimeout(r, 50));
  if (!existsSync(addressFile)) {
    console.error('auth-mock: the providers did not start');
    process.exit(1);
  }
  console.log(readFileSync(addressFile, 'utf8'));
} else {
  console.error(`auth-mock: unknown command ${command}`);
  process.exit(2);
}
