// What must be true of the data folder after a kill: every change answered with success
// before it is there, and a change still in flight when the window died either landed
// whole or not at all. After each check the model takes on what the unanswered changes did.

export const DAY_MS = 86_400_000;

export class Expectations {
  constructor() {
    /** Tasks the stream made, by id: {id, title, kind: plain|repeat|copy, alive, pending, ...}. */
    this.tasks = new Map();
    /** Adds not answered, by their unique title: {kind, dueMs}. */
    this.unansweredAdds = new Map();
    /** Settings fields: {answered, pending} (answered undefined until first seen). */
    this.settings = { theme: {}, zoomLevel: {} };
    /** The focus timer: the last answered {phase, isRunning, completedFocusSessions} and an op in flight. */
    this.pomodoro = { answered: undefined, pending: null };
    /** Calendar imports in order: {prefix, count, state: present|absent|either}. */
    this.batches = [];
    /** How many events the last import that landed brought (the calendar settings show it). */
    this.lastImportCount = undefined;
    /** A removal of every imported event still in flight. */
    this.removalPending = false;
    /** Changes answered with success since the last check. */
    this.answeredSinceCheck = 0;
  }

  answered() {
    this.answeredSinceCheck += 1;
  }

  /**
   * Compares the stores as read after a restart with the model. Gives {checked, findings}:
   * `checked` the answered changes this check covered, `findings` one sentence per loss
   * (`lost`) or change that landed in part (`torn`).
   */
  check({ tasks, settings, pomodoro, integrations }) {
    const findings = [];
    const lost = (text) => findings.push({ kind: "lost", text });
    const torn = (text) => findings.push({ kind: "torn", text });
    const byId = new Map(tasks.map((t) => [t.id, t]));
    const byTitle = new Map(tasks.map((t) => [t.title, t]));

    for (const [title, add] of this.unansweredAdds) {
      const found = byTitle.get(title);
      if (found) this.tasks.set(found.id, { id: found.id, title, alive: true, pending: null, ...adopted(add, found) });
    }
    this.unansweredAdds.clear();

    // Presence first: a repeating task's check counts the completed occurrences deleted since.
    const present = [];
    for (const record of this.tasks.values()) {
      const task = byId.get(record.id);
      if (record.pending?.op === "delete") record.alive = !!task;
      if (!record.alive) {
        if (task) lost(`deleted task ${record.id} (${record.title}) is back`);
      } else if (!task) {
        lost(`task ${record.id} (${record.title}, ${record.kind}) is gone`);
        record.alive = false;
      } else present.push([record, task]);
    }
    for (const [record, task] of present) {
      const pending = record.pending;
      if (task.title !== record.title) torn(`task ${record.id} has title ${JSON.stringify(task.title)}`);
      if (record.kind === "plain") this.#checkPlain(record, task, pending, lost);
      if (record.kind === "repeat") this.#checkRepeat(record, task, tasks, pending, lost, torn);
      if (record.kind === "copy" && task.done !== true) lost(`completed occurrence ${record.id} is not done`);
    }
    for (const record of this.tasks.values()) record.pending = null;

    this.#checkSetting("theme", settings.theme, (a, b) => a === b, lost);
    this.#checkSetting("zoomLevel", settings.zoomLevel, (a, b) => Math.abs(a - b) < 0.06, lost);
    this.#checkPomodoro(pomodoro, lost);
    this.#checkBatches(tasks, integrations, lost, torn);

    const checked = this.answeredSinceCheck;
    this.answeredSinceCheck = 0;
    return { checked, findings };
  }

  #checkPlain(record, task, pending, lost) {
    const notes = [`v${record.version}`];
    if (pending?.op === "edit") notes.push(`v${pending.version}`);
    if (!notes.includes(task.notes))
      lost(`task ${record.id} has notes ${JSON.stringify(task.notes)}, expected ${notes.join(" or ")}`);
    else record.version = Number(task.notes.slice(1));
    if (pending?.op === "toggle") record.done = task.done === true;
    else if ((task.done === true) !== record.done) lost(`task ${record.id} has done=${task.done}, answered ${record.done}`);
  }

  // A repeating task completed k times has moved k days on, and its k completed occurrences
  // (those still there and those deleted since) hold the k earlier due times: anything else
  // is a completion that landed in part.
  #checkRepeat(record, source, tasks, pending, lost, torn) {
    const copies = tasks.filter((t) => t.recurringSourceId === record.id && t.id !== record.id);
    for (const copy of copies) {
      if (!this.tasks.has(copy.id))
        this.tasks.set(copy.id, {
          id: copy.id,
          title: copy.title,
          kind: "copy",
          alive: true,
          pending: null,
          sourceId: record.id,
          dueMs: Date.parse(copy.dueDate),
        });
    }
    const deleted = [...this.tasks.values()].filter((t) => t.sourceId === record.id && !t.alive);
    const dues = [...copies.map((t) => Date.parse(t.dueDate)), ...deleted.map((t) => t.dueMs)].sort((a, b) => a - b);
    const k = dues.length;
    const dayAfter = (i) => record.dueMs + i * DAY_MS;
    if (Date.parse(source.dueDate) !== dayAfter(k) || dues.some((due, i) => due !== dayAfter(i))) {
      const occurrences = dues.map((d) => new Date(d).toISOString()).join(", ");
      torn(`repeating task ${record.id}: due ${source.dueDate} after ${k} completions (occurrences due ${occurrences})`);
    }
    const allowed = pending?.op === "complete" ? [record.completions, record.completions + 1] : [record.completions];
    if (!allowed.includes(k)) lost(`repeating task ${record.id} completed ${k} times, answered ${record.completions}`);
    record.completions = k;
  }

  #checkSetting(name, value, same, lost) {
    const field = this.settings[name];
    const allowed = [field.answered, field.pending].filter((v) => v !== undefined);
    if (field.answered !== undefined && !allowed.some((v) => same(v, value)))
      lost(`setting ${name} is ${JSON.stringify(value)}, answered ${JSON.stringify(field.answered)}`);
    field.answered = value;
    field.pending = undefined;
  }

  #checkPomodoro(state, lost) {
    const seen = pomodoroFacts(state);
    const { answered, pending } = this.pomodoro;
    if (answered && !pending && JSON.stringify(seen) !== JSON.stringify(answered))
      lost(`focus timer is ${JSON.stringify(seen)}, answered ${JSON.stringify(answered)}`);
    if (answered && pending) {
      const sessions = seen.completedFocusSessions - answered.completedFocusSessions;
      if (sessions !== 0 && sessions !== 1)
        lost(`focus timer sessions went from ${answered.completedFocusSessions} to ${seen.completedFocusSessions}`);
    }
    this.pomodoro = { answered: seen, pending: null };
  }

  #checkBatches(tasks, integrations, lost, torn) {
    const counts = new Map(this.batches.map((b) => [b.prefix, 0]));
    for (const task of tasks) {
      const prefix = task.icsUid?.replace(/-\d+$/, "");
      if (counts.has(prefix)) counts.set(prefix, counts.get(prefix) + 1);
    }
    const present = this.batches.filter((b) => b.state === "present");
    for (const batch of this.batches) {
      const n = counts.get(batch.prefix);
      if (n !== 0 && n !== batch.count) torn(`import ${batch.prefix} holds ${n} of its ${batch.count} events`);
      if (batch.state === "present" && !this.removalPending && n !== batch.count)
        lost(`import ${batch.prefix} holds ${n} of its ${batch.count} answered events`);
      if (batch.state === "absent" && n !== 0) lost(`import ${batch.prefix} was removed but ${n} events are back`);
    }
    // One removal takes every import or none.
    if (this.removalPending && present.length > 1) {
      const kept = present.filter((b) => counts.get(b.prefix) !== 0).length;
      if (kept !== 0 && kept !== present.length)
        torn(`a removal of imported events took ${present.length - kept} of ${present.length} imports`);
    }
    // An import's events and its mark in the calendar settings land together.
    const last = this.batches.at(-1);
    if (last?.state === "either" && counts.get(last.prefix) === last.count) this.lastImportCount = last.count;
    if (this.lastImportCount !== undefined && integrations?.lastIcsImportCount !== this.lastImportCount)
      torn(`the calendar settings show ${integrations?.lastIcsImportCount} events imported, not ${this.lastImportCount}`);
    for (const batch of this.batches) batch.state = counts.get(batch.prefix) === 0 ? "absent" : "present";
    this.removalPending = false;
    // Imports gone for good need no more counting.
    this.batches = this.batches.filter((b) => b.state === "present");
  }
}

export function pomodoroFacts(state) {
  return { phase: state.phase, isRunning: state.isRunning, completedFocusSessions: state.completedFocusSessions };
}

function adopted(add, task) {
  if (add.kind === "plain") return { kind: "plain", version: 0, done: task.done === true };
  return { kind: "repeat", dueMs: add.dueMs, completions: 0 };
}
