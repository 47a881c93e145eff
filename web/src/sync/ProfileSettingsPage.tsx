import { BackupSection } from "../backup/BackupSection";
import { useProfile } from "../profile/ProfileProvider";
import { AccountSection } from "./AccountSection";
import "./ProfileSettingsPage.css";

/** The settings page "profile": the local profile, and the account that syncs the tasks. */
export function ProfileSettingsPage() {
  const { profile } = useProfile();
  return (
    <section className="profile-settings" aria-labelledby="profile-settings-heading" data-testid="profile-settings">
      <h3 id="profile-settings-heading">Profile</h3>
      <p className="muted">Your local Morrowly profile.</p>
      <dl className="profile-facts">
        <div>
          <dt>Name</dt>
          <dd>{profile.name}</dd>
        </div>
        <div>
          <dt>Email</dt>
          <dd>{profile.email}</dd>
        </div>
      </dl>
      <AccountSection />
      <BackupSection />
    </section>
  );
}
