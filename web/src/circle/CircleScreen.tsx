import { Users } from "lucide-react";
import { ScreenHeader } from "../app/ScreenHeader";
import "./CircleScreen.css";

// Sample data until people can join a circle: not a user of the program.
const MEMBERS = [{ name: "Juniper Vale", id: "circle-demo-01" }] as const;

/** The route "/social/home": the person's circle, for now one placeholder member. */
export function CircleScreen() {
  return (
    <section className="screen" data-testid="screen-social" aria-labelledby="circle-title">
      <ScreenHeader id="circle-title" icon={Users} title="Your Circle" />
      <ul className="circle-members">
        {MEMBERS.map((member) => (
          <li key={member.id} className="card circle-member">
            <span className="circle-avatar" aria-hidden="true">
              {member.name.charAt(0)}
            </span>
            <span className="circle-name">{member.name}</span>
            <span className="muted circle-id">{member.id}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
