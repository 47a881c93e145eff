import type { IconEntry } from "../ui/pickers/types";
import type { BlockEditorForm, BlockEditorView, BlockPageView } from "./page/types";

/** The block model's methods the face calls; merged into the bridge's `Methods`. */
export interface BlocksMethods {
  "blocks.currentBlock": { params: []; result: { name: string | null; minute: number } };
  "blocks.pageView": { params: []; result: BlockPageView };
  "blocks.editorView": { params: [mode: "create"] | [mode: "edit", name: string]; result: BlockEditorView };
  "blocks.saveFromEditor": { params: [form: BlockEditorForm]; result: { saved: boolean } };
  "blocks.deleteFromEditor": { params: [name: string]; result: { deleted: boolean } };
  "blocks.normalizeHexColor": { params: [value: string]; result: string | null };
  "categories.colorPresets": { params: []; result: string[] };
  "categories.iconTable": { params: []; result: IconEntry[] };
  "categories.searchIcons": { params: [query: string]; result: IconEntry[] };
}
