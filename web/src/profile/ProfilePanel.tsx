import { Avatar } from "./Avatar";
import { useProfile } from "./ProfileProvider";
import "./ProfilePanel.css";

function StatCard({ title, children }: { title: string; children: string }) {
  return (
    <section className="card stat-card" aria-label={title}>
      <h3 className="eyebrow">{title}</h3>
      <p className="stat-value">{children}</p>
    </section>
  );
}

/** The person and what their tasks add up to. */
export function ProfilePanel() {
  const { profile, stats } = useProfile();
  return (
    <div className="profile-panel">
      <div className="profile-identity">
        <Avatar name={profile.name} url={profile.avatarUrl} />
        <div className="profile-names selectable">
          <p className="profile-name">{profile.name}</p>
          <p className="profile-email">{profile.email}</p>
        </div>
      </div>
      <StatCard title="Your Taskcard">{`${stats.totalTasks} Tasks — ${stats.openTasks} to Finish`}</StatCard>
      <div className="stat-grid">
        <StatCard title="Completion">{stats.completionRateLabel}</StatCard>
        <StatCard title="Categories">{String(stats.categoriesCount)}</StatCard>
      </div>
      <StatCard title="Active categories">{String(stats.categoriesCount)}</StatCard>
    </div>
  );
}
