import { createContext, useContext, useMemo, useState, type ReactNode } from "react";
import { useCoreQuery } from "../bridge/useCoreQuery";
import type { Profile, ProfileStats } from "./types";

export interface ProfileContextValue {
  profile: Profile;
  setProfile: (profile: Profile) => void;
  stats: ProfileStats;
}

// Accounts come later; until then everyone is the same placeholder person.
const PLACEHOLDER_PROFILE: Profile = {
  id: "Coming-Soon",
  name: "Coming Soon",
  email: "you@morrowly.local",
  avatarUrl: null,
};

const NO_STATS: ProfileStats = {
  totalTasks: 0,
  completedTasks: 0,
  openTasks: 0,
  completionRateLabel: "0%",
  categoriesCount: 0,
};

const ProfileContext = createContext<ProfileContextValue | null>(null);

/** Holds the profile and follows the core's figures for it as the tasks change. */
export function ProfileProvider({ children }: { children: ReactNode }) {
  const [profile, setProfile] = useState(PLACEHOLDER_PROFILE);
  const { data: stats } = useCoreQuery("profile.stats", [], ["tasks"], { initial: NO_STATS });
  const value = useMemo(() => ({ profile, setProfile, stats }), [profile, stats]);
  return <ProfileContext.Provider value={value}>{children}</ProfileContext.Provider>;
}

export function useProfile(): ProfileContextValue {
  const value = useContext(ProfileContext);
  if (!value) throw new Error("useProfile must be used within ProfileProvider");
  return value;
}
