/** An entry of the core's icon table. */
export interface IconEntry {
  id: string;
  label: string;
  words: string[];
}
