/** A piece of help text: plain words, a key cap, or a sample in code type. */
export type Inline = string | { kbd: string } | { code: string };

export type HelpBlock =
  | { kind: "steps"; items: Inline[][] }
  | { kind: "tip"; text: string }
  | { kind: "keys"; rows: { keys: Inline[]; text: string }[] }
  | { kind: "lines"; items: Inline[][] }
  | { kind: "bullets"; items: Inline[][] }
  | { kind: "samples"; lines: string[] };

export interface HelpSection {
  id: string;
  navLabel: string;
  heading: string;
  subtitle: string;
  body: HelpBlock[];
}

const kbd = (key: string): Inline => ({ kbd: key });
const code = (sample: string): Inline => ({ code: sample });

/** The composer's line grammar, documented: static texts, in the order the page shows them. */
export const HELP_SECTIONS: readonly HelpSection[] = [
  {
    id: "quick-start",
    navLabel: "Quick Start",
    heading: "Quick Start",
    subtitle: "The fastest way to create useful tasks from the composer.",
    body: [
      {
        kind: "steps",
        items: [
          ["Type optional tokens first (priority, due date, tags, category)."],
          ["Write your task title at the end of the line."],
          ["Press ", kbd("Enter"), " to create it."],
          ["Use one line per task for cleaner parsing and easier edits."],
        ],
      },
      {
        kind: "tip",
        text: "Tip: tokens can appear in any order, but placing them before the title keeps entries readable and reduces mistakes.",
      },
    ],
  },
  {
    id: "task-chat-composer",
    navLabel: "Composer Tokens",
    heading: "Task Chat Composer Tokens",
    subtitle: "Add metadata inline while writing the task.",
    body: [
      {
        kind: "keys",
        rows: [
          { keys: [kbd("!!")], text: "Mark the task as critical." },
          {
            keys: [kbd("!"), " or ", kbd("!high"), " ", kbd("!h"), " / ", kbd("!medium"), " ", kbd("!m"), " / ", kbd("!low"), " ", kbd("!l")],
            text: "Set priority. A bare ! defaults to high.",
          },
          { keys: [kbd("%"), " block"], text: 'Assign a block segment (for example %work or %"Deep Work").' },
          { keys: [kbd("@@"), " category"], text: "Set a category. Good for areas like @@health or @@engineering." },
          { keys: [kbd("#"), " tag"], text: "Add tags for filtering. Repeat # to include more." },
          { keys: [kbd("@"), " when"], text: "Set due date/time such as @today, @tomorrow, @3pm, @15:00, or @4/16." },
        ],
      },
    ],
  },
  {
    id: "dates-and-times",
    navLabel: "Dates & Times",
    heading: "Dates & Times Cheat Sheet",
    subtitle: "Common formats the parser understands.",
    body: [
      {
        kind: "lines",
        items: [
          [code("@today"), " or ", code("@tomorrow"), " for quick due dates."],
          [code("@3pm"), " or ", code("@15:00"), " for time-only reminders."],
          [code("@4/16"), " or ", code("@4/16/2026"), " for specific dates."],
          ["You can combine date and time in one token, like ", code("@4/16 3:00pm"), "."],
        ],
      },
    ],
  },
  {
    id: "keys",
    navLabel: "Keyboard",
    heading: "Keyboard",
    subtitle: "Useful keys while typing in the composer.",
    body: [
      {
        kind: "keys",
        rows: [
          { keys: [kbd("Enter")], text: "Create the task immediately." },
          { keys: [kbd("Shift"), " + ", kbd("Enter")], text: "Insert a newline without creating the task." },
        ],
      },
    ],
  },
  {
    id: "common-mistakes",
    navLabel: "Troubleshooting",
    heading: "Troubleshooting",
    subtitle: "If a token is not being recognized, check these first.",
    body: [
      {
        kind: "bullets",
        items: [
          ["Keep tokens attached to their prefixes (for example, use #bug not # bug)."],
          ["For multi-word blocks, wrap in quotes: ", code('%"Deep Work"'), "."],
          ["If date parsing fails, try a simpler format like @today or @4/16 first."],
          ["When in doubt, keep the title plain text after all tokens."],
        ],
      },
    ],
  },
  {
    id: "examples",
    navLabel: "Examples",
    heading: "Examples",
    subtitle: "Real composer lines you can copy and tweak.",
    body: [
      {
        kind: "samples",
        lines: [
          "!high @tomorrow Call the dentist",
          "%work @@engineering #bug Fix login redirect",
          '!! @tonight #"release-blocker" Ship hotfix',
          '%"Deep Work" @4/16 3:00pm #focus Plan Q3 architecture notes',
        ],
      },
    ],
  },
];
