// A local stand-in for the weather forecast service: a real HTTP server on loopback that
// records every request and answers what the test last set (body, status, delay).
import { createServer } from "node:http";

/** A forecast body holding the current temperature and weather code. */
export const forecastBody = (temperature, code) =>
  JSON.stringify({ current: { time: "2026-03-04T12:00", temperature_2m: temperature, weather_code: code } });

export async function startForecastDouble() {
  let answer = { status: 200, body: forecastBody(70, 0), delayMs: 0 };
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(new URL(request.url, "http://127.0.0.1"));
    const { status, body, delayMs } = answer;
    const timer = setTimeout(() => {
      response.writeHead(status, { "content-type": "application/json" });
      response.end(body);
    }, delayMs);
    response.on("close", () => clearTimeout(timer));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  let running = true;
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    /** Every request so far, as URLs (path and query). */
    requests,
    /** What the following requests get; left-out members keep a 200 after no delay. */
    answer({ status = 200, body, delayMs = 0 }) {
      answer = { status, body, delayMs };
    },
    /** Stops listening and drops open connections, as a service that went away. */
    async stop() {
      if (!running) return;
      running = false;
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}
