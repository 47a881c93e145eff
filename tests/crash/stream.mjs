// The writes a cycle drives through the running window: several lanes at once, each
// waiting for its own answer before its next call. A lane never works on a task another
// lane has in flight, so the model knows which single change an unanswered call was.
import { join } from "node:path";
import { call, runVerb } from "./app.mjs";
import { writeCalendarFile } from "./calendar_file.mjs";
import { DAY_MS, pomodoroFacts } from "./expectations.mjs";

const FIRST_DUE_MS = Date.parse("2027-01-04T12:00:00.000Z");
const THEMES = ["light", "dark", "system"];
const ZOOMS = [0.8, 0.9, 1, 1.1, 1.25, 1.5];
const POMODORO_OPS = ["start", "pause", "skipToNextPhase", "reset"];
const TASK_LANES = 3;
// More live tasks than this and the lanes lean towards deleting.
const CROWD = 120;

export class Stream {
  #spawnWaiters = [];

  /** `latencies` is shared by the cycles' streams: the recent calls' times to answer (ms). */
  constructor({ app, model, random, root, cycle, latencies }) {
    Object.assign(this, { app, model, random, root, cycle, latencies });
    this.stopped = false;
    this.busy = new Set();
    this.serial = 0;
    this.refusals = [];
    this.inFlight = 0;
    /** Per kind of change: how many calls were answered with success, how many not. */
    this.tally = {};
  }

  /** Runs until stop(); resolves when every lane's last call has ended. */
  run() {
    const lanes = [this.#settingsLane(), this.#pomodoroLane()];
    for (let i = 0; i < TASK_LANES; i += 1) lanes.push(this.#taskLane());
    // Now and then a large import, and before it the removal of the earlier ones.
    this.importing = this.random() < 0.2;
    if (this.importing) lanes.push(this.#importLane());
    this.done = Promise.all(lanes);
    return this.done;
  }

  stop() {
    this.stopped = true;
    return this.done;
  }

  async #counted(work) {
    this.inFlight += 1;
    const began = Date.now();
    for (const resolve of this.#spawnWaiters.splice(0)) resolve();
    try {
      return await work();
    } finally {
      this.inFlight -= 1;
      this.latencies.push(Date.now() - began);
      if (this.latencies.length > 50) this.latencies.shift();
    }
  }

  /** Resolves when a lane next starts a call. */
  nextCall() {
    return new Promise((resolve) => this.#spawnWaiters.push(resolve));
  }

  /** The median time from starting a call to its answer, of the recent ones (ms). */
  typicalLatency() {
    const sorted = [...this.latencies].sort((a, b) => a - b);
    return sorted.length ? sorted[Math.floor(sorted.length / 2)] : 500;
  }

  async #call(method, params) {
    const answer = await this.#counted(() => call(this.app.binary, this.app.data, this.app.env, method, params));
    this.#count(method, !answer.failure);
    return answer;
  }

  #count(kind, answered) {
    this.tally[kind] ??= { answered: 0, not: 0 };
    this.tally[kind][answered ? "answered" : "not"] += 1;
  }

  // A call that was answered, but not with success, while the window ran: worth a look.
  #refused(method, failure) {
    if (failure.status === 1) this.refusals.push(`${method}: ${failure.stderr.trim()}`);
  }

  #pick(list) {
    return list[Math.floor(this.random() * list.length)];
  }

  #title() {
    this.serial += 1;
    return `crash ${this.cycle}.${this.serial} ${Math.floor(this.random() * 1e9)}`;
  }

  async #settingsLane() {
    while (!this.stopped) {
      const name = this.random() < 0.5 ? "theme" : "zoomLevel";
      const value = name === "theme" ? this.#pick(THEMES) : this.#pick(ZOOMS);
      const field = this.model.settings[name];
      field.pending = value;
      const method = name === "theme" ? "settings.setTheme" : "settings.setZoomLevel";
      const answer = await this.#call(method, [value]);
      if (!answer.failure) {
        field.answered = answer.value[name];
        field.pending = undefined;
        this.model.answered();
      } else this.#refused(method, answer.failure);
    }
  }

  async #pomodoroLane() {
    while (!this.stopped) {
      const op = this.#pick(POMODORO_OPS);
      this.model.pomodoro.pending = op;
      const answer = await this.#call(`pomodoro.${op}`, []);
      if (!answer.failure) {
        this.model.pomodoro = { answered: pomodoroFacts(answer.value), pending: null };
        this.model.answered();
      } else this.#refused(`pomodoro.${op}`, answer.failure);
    }
  }

  async #importLane() {
    const model = this.model;
    model.removalPending = true;
    const removal = await this.#call("tasks.removeAllIcsTasks", []);
    if (removal.failure) return this.#refused("tasks.removeAllIcsTasks", removal.failure);
    for (const batch of model.batches) batch.state = "absent";
    model.removalPending = false;
    model.answered();
    if (this.stopped) return;

    const prefix = `crash-${this.cycle}-${Math.floor(this.random() * 1e9)}`;
    const count = 2000 + Math.floor(this.random() * 2000);
    const file = join(this.root, "import.ics");
    writeCalendarFile(file, prefix, count);
    const batch = { prefix, count, state: "either" };
    model.batches.push(batch);
    const run = await this.#counted(() => runVerb(this.app.binary, this.app.data, this.app.env, ["import", file]));
    this.#count("import", run.status === 0);
    if (run.status !== 0) return this.#refused("import", run);
    if (!run.stdout.startsWith(`Imported ${count} `)) throw new Error(`import of ${count} events answered: ${run.stdout}`);
    batch.state = "present";
    model.lastImportCount = count;
    model.answered();
  }

  async #taskLane() {
    while (!this.stopped) {
      const free = [...this.model.tasks.values()].filter((t) => t.alive && !this.busy.has(t.id));
      const roll = this.random() * (free.length > CROWD ? 0.6 : 1);
      let op;
      if (roll < 0.15 || free.length === 0) op = () => this.#add("plain");
      else if (roll < 0.25) op = () => this.#add("repeat");
      else if (roll < 0.4) op = this.#delete;
      else if (roll < 0.6) op = this.#edit;
      else if (roll < 0.75) op = this.#toggle;
      else op = this.#complete;
      await op.call(this, free);
    }
  }

  async #add(kind) {
    const title = this.#title();
    const dueMs = FIRST_DUE_MS + Math.floor(this.random() * 30) * DAY_MS;
    const input =
      kind === "plain"
        ? { title, notes: "v0" }
        : { title, dueDate: new Date(dueMs).toISOString(), recurrence: { frequency: "daily", interval: 1 } };
    this.model.unansweredAdds.set(title, { kind, dueMs });
    const answer = await this.#call("tasks.addTask", [input]);
    if (answer.failure) return this.#refused("tasks.addTask", answer.failure);
    const task = answer.value.tasks.find((t) => t.title === title);
    if (!task) throw new Error(`tasks.addTask answered without the task ${title}`);
    this.model.unansweredAdds.delete(title);
    const record = { id: task.id, title, kind, alive: true, pending: null };
    const facts = kind === "plain" ? { version: 0, done: false } : { dueMs, completions: 0 };
    this.model.tasks.set(task.id, { ...record, ...facts });
    this.model.answered();
  }

  // One change to one task the lane holds for the length of the call.
  async #change(record, pending, method, params, onAnswer) {
    this.busy.add(record.id);
    record.pending = pending;
    try {
      const answer = await this.#call(method, params);
      if (answer.failure) return this.#refused(method, answer.failure);
      record.pending = null;
      onAnswer(answer.value);
      this.model.answered();
    } finally {
      this.busy.delete(record.id);
    }
  }

  async #delete(free) {
    const record = this.#pick(free);
    await this.#change(record, { op: "delete" }, "tasks.removeTask", [record.id], () => {
      record.alive = false;
    });
  }

  async #edit(free) {
    const plain = free.filter((t) => t.kind === "plain");
    if (plain.length === 0) return this.#add("plain");
    const record = this.#pick(plain);
    const version = record.version + 1;
    const params = [record.id, { title: record.title, notes: `v${version}` }];
    await this.#change(record, { op: "edit", version }, "tasks.updateTask", params, () => {
      record.version = version;
    });
  }

  async #toggle(free) {
    const plain = free.filter((t) => t.kind === "plain");
    if (plain.length === 0) return this.#add("plain");
    const record = this.#pick(plain);
    await this.#change(record, { op: "toggle" }, "tasks.toggleTask", [record.id], () => {
      record.done = !record.done;
    });
  }

  // Completing a repeating task moves it to its next day and adds a completed occurrence.
  async #complete(free) {
    const repeats = free.filter((t) => t.kind === "repeat");
    if (repeats.length === 0) return this.#add("repeat");
    const record = this.#pick(repeats);
    await this.#change(record, { op: "complete" }, "tasks.toggleTask", [record.id], (state) => {
      const due = new Date(record.dueMs + record.completions * DAY_MS).toISOString();
      const copy = state.tasks.find((t) => t.recurringSourceId === record.id && t.id !== record.id && t.dueDate === due);
      if (!copy) throw new Error(`completing ${record.id} answered without an occurrence due ${due}`);
      const dueMs = Date.parse(due);
      const occurrence = { id: copy.id, title: copy.title, kind: "copy", alive: true, pending: null };
      this.model.tasks.set(copy.id, { ...occurrence, sourceId: record.id, dueMs });
      record.completions += 1;
    });
  }
}
