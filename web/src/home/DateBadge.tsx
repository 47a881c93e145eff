import { WeatherBadge } from "../weather/WeatherBadge";
import type { HomeView } from "./types";
import "./DateBadge.css";

/** Today on an accent plate, with the weekday and the weather beneath. */
export function DateBadge({ date }: { date: HomeView["date"] }) {
  return (
    <aside className="home-aside" aria-label="Date and weather" data-testid="home-date">
      <div className="date-plate">
        <span className="date-month">{date.month}</span>
        <span className="date-day">{date.day}</span>
      </div>
      <p className="date-weekday">{date.weekday}</p>
      <div className="date-weather">
        <WeatherBadge compact />
      </div>
    </aside>
  );
}
