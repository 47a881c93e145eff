import type { ProfileStats } from "./types";

/** The profile's figures; merged into the bridge's `Methods`. */
export interface ProfileMethods {
  "profile.stats": { params: []; result: ProfileStats };
}
