// The smaller pages in the real window: the help page's texts, the toolkit's pinning as the
// left panel's apps list shows it, the reserved and unknown panels, and the classes page,
// whose schedule and forms come from class tasks added through the command line, which the
// open window answers.
import assert from "node:assert/strict";
import { test } from "node:test";
import { coreCaller, openWindow, scratch, tid, waitFor } from "./support/harness.mjs";
import { camera, controls, resizePage } from "./support/page.mjs";

// Wednesday 5 March 2025, 08:00 in New York (13:00 UTC).
const NOW = "2025-03-05T08:00:00";

// The help page as written: each section's navigation label, heading, subtitle and lines (a
// key row as its keys and its description).
const HELP = [
  {
    nav: "Quick Start",
    heading: "Quick Start",
    subtitle: "The fastest way to create useful tasks from the composer.",
    lines: [
      "Type optional tokens first (priority, due date, tags, category).",
      "Write your task title at the end of the line.",
      "Press Enter to create it.",
      "Use one line per task for cleaner parsing and easier edits.",
      "Tip: tokens can appear in any order, but placing them before the title keeps entries readable and reduces mistakes.",
    ],
  },
  {
    nav: "Composer Tokens",
    heading: "Task Chat Composer Tokens",
    subtitle: "Add metadata inline while writing the task.",
    lines: [
      ["!!", "Mark the task as critical."],
      ["! or !high !h / !medium !m / !low !l", "Set priority. A bare ! defaults to high."],
      ["% block", 'Assign a block segment (for example %work or %"Deep Work").'],
      ["@@ category", "Set a category. Good for areas like @@health or @@engineering."],
      ["# tag", "Add tags for filtering. Repeat # to include more."],
      ["@ when", "Set due date/time such as @today, @tomorrow, @3pm, @15:00, or @4/16."],
    ],
  },
  {
    nav: "Dates & Times",
    heading: "Dates & Times Cheat Sheet",
    subtitle: "Common formats the parser understands.",
    lines: [
      "@today or @tomorrow for quick due dates.",
      "@3pm or @15:00 for time-only reminders.",
      "@4/16 or @4/16/2026 for specific dates.",
      "You can combine date and time in one token, like @4/16 3:00pm.",
    ],
  },
  {
    nav: "Keyboard",
    heading: "Keyboard",
    subtitle: "Useful keys while typing in the composer.",
    lines: [
      ["Enter", "Create the task immediately."],
      ["Shift + Enter", "Insert a newline without creating the task."],
    ],
  },
  {
    nav: "Troubleshooting",
    heading: "Troubleshooting",
    subtitle: "If a token is not being recognized, check these first.",
    lines: [
      "Keep tokens attached to their prefixes (for example, use #bug not # bug).",
      'For multi-word blocks, wrap in quotes: %"Deep Work".',
      "If date parsing fails, try a simpler format like @today or @4/16 first.",
      "When in doubt, keep the title plain text after all tokens.",
    ],
  },
  {
    nav: "Examples",
    heading: "Examples",
    subtitle: "Real composer lines you can copy and tweak.",
    lines: [
      "!high @tomorrow Call the dentist",
      "%work @@engineering #bug Fix login redirect",
      '!! @tonight #"release-blocker" Ship hotfix',
      '%"Deep Work" @4/16 3:00pm #focus Plan Q3 architecture notes',
    ],
  },
];

// In the page: the help page as shown, in the shape of HELP, with the samples in code type
// and the key caps listed apart.
const READ_HELP = `
  const page = document.querySelector('[data-testid="screen-help"]');
  const labels = (selector) => [...page.querySelectorAll(selector)].map((b) => b.textContent);
  return {
    banner: page.querySelector(".help-banner").textContent,
    chips: labels(".help-chips button"),
    toc: labels(".help-toc button"),
    tocTitle: page.querySelector(".help-toc .eyebrow").textContent,
    sections: [...page.querySelectorAll("[data-help-section]")].map((s) => ({
      heading: s.querySelector("h2").textContent,
      subtitle: s.querySelector(".help-subtitle").textContent,
      lines: [...s.querySelectorAll("[data-help-line]")].map((line) =>
        line.querySelector("dt") ? [line.querySelector("dt").textContent, line.querySelector("dd").textContent] : line.textContent),
    })),
    keyCaps: [...page.querySelectorAll("kbd")].map((k) => k.textContent),
    code: [...page.querySelectorAll("code")].map((c) => c.textContent),
  };`;

test("the secondary pages in the real window", async (t) => {
  const dirs = scratch(t);
  dirs.env = { ...dirs.env, TZ: "America/New_York", LANG: "en_US.UTF-8", LC_ALL: "en_US.UTF-8", MORROWLY_NOW: NOW };
  const cli = coreCaller(dirs);
  // The left panel shows its apps list, where pinned panels appear.
  cli("settings.setSidebar", [{ mode: "apps" }]);

  const window = await openWindow(dirs);
  await waitFor(() => window.visible(tid("screen-home")), "the home screen");
  const open = async (path, screen) => {
    await window.navigate(`morrowly://app${path}`);
    await waitFor(() => window.visible(tid(screen)), `the page ${path}`);
  };
  const { mark, click } = controls(window);

  const shoot = camera(window, "secondary", { waitMs: 600 });

  await t.test("the help page shows its sections' texts exactly, keys as key caps and samples as code", async () => {
    await open("/help", "screen-help");
    const shown = await window.script(READ_HELP);
    assert.equal(shown.banner, "HELP CENTER");
    assert.deepEqual(shown.chips, HELP.map((s) => s.nav));
    assert.deepEqual(shown.toc, HELP.map((s) => s.nav));
    assert.equal(shown.tocTitle, "On this page");
    assert.deepEqual(shown.sections, HELP.map(({ heading, subtitle, lines }) => ({ heading, subtitle, lines })));
    assert.deepEqual(shown.keyCaps, ["Enter", "!!", "!", "!high", "!h", "!medium", "!m", "!low", "!l", "%", "@@", "#", "@", "Enter", "Shift", "Enter"]);
    assert.deepEqual(shown.code.slice(0, 8), ["@today", "@tomorrow", "@3pm", "@15:00", "@4/16", "@4/16/2026", "@4/16 3:00pm", '%"Deep Work"']);
    assert.equal(shown.code.length, 12);
  });

  await t.test("a label of the navigation scrolls its section to the top of the view", async () => {
    // The chips on a narrow window, the box "On this page" on a wide one: one of them shows.
    const nav = (await window.visible(".help-toc")) ? ".help-toc" : ".help-chips";
    assert.notEqual(await window.visible(".help-toc"), await window.visible(".help-chips"));
    await click(nav, "Keyboard");
    const offset = () =>
      window.script(`
        const section = document.getElementById("keys");
        let view = section.parentElement;
        while (view && !(view.scrollHeight > view.clientHeight && getComputedStyle(view).overflowY !== "visible")) view = view.parentElement;
        const top = view ? view.getBoundingClientRect().top : 0;
        return Math.round(section.getBoundingClientRect().top - top);`);
    await waitFor(async () => Math.abs(await offset()) <= 12, "the Keyboard section at the top");
  });

  await t.test("Add to Bar pins a panel to the left panel's apps list and Remove from Bar takes it off", async () => {
    await open("/toolkit", "screen-toolkit");
    const barLink = `${tid("left-panel")} nav a[href="/toolkit/classes"]`;
    assert.equal(await window.visible(barLink), false);
    assert.match(await window.text(tid("toolkit-panel-classes")), /Dedicated place for class schedule, notes, and quick actions\./);

    await click(tid("toolkit-panel-classes"), "Add to Bar");
    await waitFor(() => window.visible(barLink), "Classes in the app bar");
    assert.deepEqual(cli("settings.getState").pinnedToolkitPanels, ["classes"]);
    await click(tid("toolkit-panel-spotify"), "Add to Bar");
    await waitFor(() => window.visible(`${tid("left-panel")} nav a[href="/spotify"]`), "Spotify in the app bar");
    assert.deepEqual(cli("settings.getState").pinnedToolkitPanels, ["classes", "spotify"]);

    await click(tid("toolkit-panel-classes"), "Remove from Bar");
    await waitFor(async () => !(await window.visible(barLink)), "Classes off the app bar");
    assert.deepEqual(cli("settings.getState").pinnedToolkitPanels, ["spotify"]);
    await mark(tid("toolkit-panel-classes"), "Add to Bar");
  });

  await t.test("a reserved panel is coming soon and an unknown one is not found", async () => {
    await open("/toolkit/spotify", "screen-toolkit-panel");
    assert.equal(await window.text("#toolkit-panel-title"), "Spotify");
    assert.equal(
      await window.text(tid("toolkit-coming-soon")),
      "Coming SoonThis dedicated panel is reserved for first-party features we add in the app.",
    );
    await open("/toolkit/xyz", "screen-toolkit-panel");
    assert.equal(await window.text("#toolkit-panel-title"), "Panel Not Found");
    assert.match(await window.text(tid("screen-toolkit-panel")), /This panel is not currently part of Toolkit\./);
    assert.equal(await window.visible(tid("toolkit-coming-soon")), false);
  });

  await t.test("the classes page places class tasks in the week and saves a form keeping the length", async () => {
    // Algebra: Mondays and Wednesdays 9:00-10:30 from 3 March; Chess club: Saturday 8 March at 10:00.
    const [algebra] = cli("tasks.addTask", [{
      title: "Algebra", kind: "class", category: "Math", classLocation: "Room 4", classGrade: "A",
      dueDate: "2025-03-03T14:00:00.000Z", endDate: "2025-03-03T15:30:00.000Z",
      recurrence: { frequency: "weekly", weekdays: [1, 3] },
    }]).tasks.map((task) => task.id);
    const chess = cli("tasks.addTask", [{ title: "Chess club", kind: "class", dueDate: "2025-03-08T15:00:00.000Z" }])
      .tasks.at(-1).id;

    await open("/toolkit/classes", "screen-classes");
    await waitFor(async () => (await window.text(tid("classes-badge"))) === "2 scheduled", "two entries scheduled");
    const day = (label) => window.text(tid(`class-day-${label}`));
    assert.equal(await day("Mon"), "MonAlgebraRoom 49:00 AM - 10:30 AMA");
    assert.equal(await day("Wed"), "WedAlgebraRoom 49:00 AM - 10:30 AMA");
    for (const label of ["Tue", "Thu", "Fri"]) assert.equal(await day(label), `${label}No classes`);
    assert.doesNotMatch(await window.text(".classes-schedule"), /Chess club/);
    assert.match(await window.text(tid(`class-form-${chess}`)), /Open • 3\/8\/25 10:00 AM/);

    // A new due on Tuesday at 13:00, set as the date-and-time field takes a choice.
    const form = tid(`class-form-${algebra}`);
    await window.script(
      `const input = document.querySelector(arguments[0] + ' input[type="datetime-local"]');
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, "2025-03-04T13:00");
       input.dispatchEvent(new Event("input", { bubbles: true }));`,
      form,
    );
    await click(form, "Save");
    await waitFor(
      () => cli("tasks.getState").tasks.find((task) => task.id === algebra).dueDate === "2025-03-04T18:00:00.000Z",
      "the new due stored",
    );
    const saved = cli("tasks.getState").tasks.find((task) => task.id === algebra);
    assert.equal(saved.endDate, "2025-03-04T19:30:00.000Z");
    assert.equal(saved.category, "Math");
    assert.deepEqual(saved.recurrence.weekdays, [1, 3]);

    await click(tid(`class-form-${chess}`), "Mark Done");
    await waitFor(async () => /Completed • 3\/8\/25 10:00 AM/.test(await window.text(tid(`class-form-${chess}`))), "Chess club done");
    assert.equal(cli("tasks.getState").tasks.find((task) => task.id === chess).done, true);
    await mark(tid(`class-form-${chess}`), "Mark Open");
  });

  await t.test("the apps, music and circle pages show their texts", async () => {
    const pages = [
      ["/apps", "screen-apps", "AppsIntegrations you add will appear here. Connect your tools to bring tasks, timelines, and updates into Morrowly.First IntegrationSpotify"],
      ["/spotify", "screen-spotify", "SpotifyConnect Spotify to surface listening context, focus sessions, and music shortcuts inside Morrowly."],
      ["/social/home", "screen-social", "Your CircleJJuniper Valecircle-demo-01"],
    ];
    for (const [path, screen, text] of pages) {
      await open(path, screen);
      assert.equal(await window.text(tid(screen)), text, path);
    }
  });

  await t.test("pictures of help, toolkit and classes in both themes at 800 × 600 and 1280 × 900", async () => {
    for (const [width, height] of [[800, 600], [1280, 900]]) {
      await resizePage(window, width, height);
      for (const [path, screen] of [["/help", "screen-help"], ["/toolkit", "screen-toolkit"], ["/toolkit/classes", "screen-classes"]]) {
        await open(path, screen);
        if (path === "/help") {
          const wide = width === 1280;
          assert.equal(await window.visible(".help-toc"), wide, `the box "On this page" at ${width} px`);
          assert.equal(await window.visible(".help-chips"), !wide, `the chips at ${width} px`);
        }
        for (const theme of ["light", "dark"]) {
          cli("settings.setTheme", [theme]);
          await shoot(`${screen.replace("screen-", "")}-${width}x${height}-${theme}`);
        }
      }
    }
  });

  await window.quit();
});
