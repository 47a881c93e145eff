/** The block model's methods the face calls; merged into the bridge's `Methods`. */
export interface BlocksMethods {
  "blocks.currentBlock": { params: []; result: { name: string | null; minute: number } };
}
