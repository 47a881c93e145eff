export interface Profile {
  id: string;
  name: string;
  email: string;
  avatarUrl: string | null;
}

/** Figures the core derives from the task store. */
export interface ProfileStats {
  totalTasks: number;
  completedTasks: number;
  openTasks: number;
  completionRateLabel: string;
  categoriesCount: number;
}
