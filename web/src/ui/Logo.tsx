import "./Logo.css";

/**
 * The mark: a day cut into blocks of different lengths around a clock face,
 * the hand in the block of now. Decorative wherever the name stands beside it.
 */
export function Logo({ size }: { size: number }) {
  return <img className="logo" src="/logo.svg" width={size} height={size} alt="" draggable={false} />;
}
