// The weather on the home screen and the weather settings page, in the real window, against
// a local forecast double; the machine's location is switched off, so without saved
// coordinates the default place is asked for.
import assert from "node:assert/strict";
import { test } from "node:test";
import { forecastBody, startForecastDouble } from "./support/forecast_double.mjs";
import { coreCaller, openWindow, scratch, tid, waitFor } from "./support/harness.mjs";
import { openSettingsPage } from "./support/page.mjs";

const BADGE = tid("weather-badge");

// The weather section of the settings: its fields by label, its buttons by text.
function settingsPage(window) {
  const FIELD = `const label = [...document.querySelectorAll(".weather-settings label")]
    .find((l) => l.textContent === arguments[0]);
  const input = label?.control;`;
  return {
    value: (label) => window.script(`${FIELD} return input?.value ?? null;`, label),
    /** Puts text into the field at once, as a paste does. */
    fill: (label, text) =>
      window.script(
        `${FIELD}
         Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, arguments[1]);
         input.dispatchEvent(new Event("input", { bubbles: true }));`,
        label,
        text,
      ),
    async press(name) {
      await window.script(
        `document.querySelectorAll("[data-e2e-target]").forEach((e) => e.removeAttribute("data-e2e-target"));
         [...document.querySelectorAll(".weather-settings button")].find((b) => b.textContent === arguments[0])
           .setAttribute("data-e2e-target", "");`,
        name,
      );
      await window.click("[data-e2e-target]");
    },
    message: () => window.text(tid("weather-message")),
    invalid: () =>
      window.script(`const marked = (label) => {
          const l = [...document.querySelectorAll(".weather-settings label")].find((x) => x.textContent === label);
          return l.control.getAttribute("aria-invalid") === "true";
        };
        return { latitude: marked("Latitude"), longitude: marked("Longitude") };`),
  };
}

test("the weather widget and its settings page in the real window", async (t) => {
  const forecast = await startForecastDouble();
  const dirs = scratch(t);
  dirs.onCleanup(() => forecast.stop());
  dirs.env = { ...dirs.env, MORROWLY_WEATHER_URL: forecast.url, MORROWLY_LOCATION: "off" };
  forecast.answer({ body: forecastBody(71.5, 61) });
  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");

  const badge = async () =>
    window.script(
      `const b = document.querySelector(arguments[0]);
       return b && { state: b.dataset.state, icon: b.querySelector("[data-icon]")?.dataset.icon ?? null,
                     text: b.textContent, title: b.getAttribute("title") };`,
      BADGE,
    );
  const badgeIn = (state) =>
    waitFor(async () => (await badge())?.state === state && badge(), `the weather ${state}`, 25_000);
  const cli = coreCaller(dirs);
  // Saving other coordinates from the command line makes the shown widget fetch again.
  let place = 0;
  const fetchAgain = () => cli("settings.setWeatherCoords", [{ lat: 10 + ++place, lon: 20 }]);

  await t.test("71.5 °F and code 61 show as 72° with the rain icon, asked for the default place", async () => {
    const shown = await badgeIn("ok");
    assert.deepEqual(shown, { state: "ok", icon: "rain", text: "72°", title: "Current weather (Open-Meteo)" });
    const asked = forecast.requests.at(-1);
    assert.equal(asked.pathname, "/v1/forecast");
    assert.equal(
      asked.search,
      "?latitude=34.0549&longitude=-118.2452&current=temperature_2m%2Cweather_code&temperature_unit=fahrenheit",
    );
  });

  await t.test("a body that is not a forecast shows the error state", async () => {
    forecast.answer({ body: "<html>busy</html>" });
    fetchAgain();
    assert.deepEqual(await badgeIn("error"), {
      state: "error",
      icon: "unknown",
      text: "Weather unavailable",
      title: "Weather unavailable",
    });
    forecast.answer({ body: forecastBody(40, 3) });
    fetchAgain();
    assert.equal((await badgeIn("ok")).icon, "clouds");
  });

  await t.test("a service that answers after 30 s ends in the error state at the request's time limit", async () => {
    forecast.answer({ body: forecastBody(50, 0), delayMs: 30_000 });
    const started = Date.now();
    fetchAgain();
    await badgeIn("loading");
    await badgeIn("error");
    t.diagnostic(`error state after ${Date.now() - started} ms`);
  });

  await t.test("the settings page refuses bad coordinates, keeps the setting, and saves good ones", async () => {
    forecast.answer({ body: forecastBody(65, 2) });
    const saved = () => cli("settings.getState", []).weatherCoords;
    const before = saved();
    const page = settingsPage(window);
    await openSettingsPage(window, "weather");
    await waitFor(() => window.visible(".weather-settings"), "the weather settings");
    await waitFor(async () => (await page.value("Latitude")) === String(before.lat), "the saved latitude shown");
    assert.equal(await page.value("Longitude"), String(before.lon));

    const refusals = [
      ["abc", "20", "Enter valid numbers for latitude and longitude.", { latitude: true, longitude: true }],
      ["90.5", "20", "Latitude must be between -90 and 90.", { latitude: true, longitude: false }],
      ["45", "-180.5", "Longitude must be between -180 and 180.", { latitude: false, longitude: true }],
      ["", "", "Enter valid numbers for latitude and longitude.", { latitude: true, longitude: true }],
    ];
    for (const [latitude, longitude, message, invalid] of refusals) {
      await page.fill("Latitude", latitude);
      await page.fill("Longitude", longitude);
      await page.press("Save Coordinates");
      await waitFor(async () => (await page.message()) === message, `"${message}"`);
      assert.deepEqual(await page.invalid(), invalid, message);
      assert.deepEqual(saved(), before, `${latitude} / ${longitude} stored nothing`);
    }

    const asked = forecast.requests.length;
    await page.fill("Latitude", " 51.5072 ");
    await page.fill("Longitude", "-0.1276");
    await page.press("Save Coordinates");
    const savedLine = "Weather settings saved. Weather will refresh.";
    await waitFor(async () => (await page.message()) === savedLine, "the saved line");
    assert.deepEqual(await page.invalid(), { latitude: false, longitude: false });
    assert.deepEqual(saved(), { lat: 51.5072, lon: -0.1276 });
    const newest = () => forecast.requests.at(-1).searchParams;
    await waitFor(() => forecast.requests.length > asked, "a request for the saved place");
    assert.equal(newest().get("latitude"), "51.5072");
    assert.equal(newest().get("longitude"), "-0.1276");
    await badgeIn("ok");

    // The same numbers saved again fetch again.
    const again = forecast.requests.length;
    await page.press("Save Coordinates");
    await waitFor(() => forecast.requests.length > again, "a request after saving the same place");
    assert.equal(newest().get("latitude"), "51.5072");

    const device = forecast.requests.length;
    await page.press("Use device location");
    const emptied = async () => (await page.value("Latitude")) === "" && (await page.value("Longitude")) === "";
    await waitFor(emptied, "empty fields");
    assert.equal(saved(), null);
    await waitFor(() => forecast.requests.length > device, "a request for the default place");
    assert.equal(newest().get("latitude"), "34.0549");
    await window.press("Escape");
  });

  await t.test("the service gone shows the error state", async () => {
    forecast.answer({ body: forecastBody(60, 0) });
    fetchAgain();
    await badgeIn("ok");
    await forecast.stop();
    fetchAgain();
    assert.equal((await badgeIn("error")).title, "Weather unavailable");
  });
});
