/** The music service's mark: a filled disc with three rising sound arcs. */
export function MusicServiceLogo({ size = 18 }: { size?: number }) {
  return (
    <svg width={size} height={size} viewBox="0 0 24 24" aria-hidden="true" className="music-service-logo">
      <circle cx="12" cy="12" r="11" fill="#1ed760" />
      <g fill="none" stroke="#000" strokeLinecap="round">
        <path d="M6.2 9.1c4-1.3 8.4-1 11.9.9" strokeWidth="1.9" />
        <path d="M6.9 12.4c3.3-1 6.8-.7 9.7.8" strokeWidth="1.6" />
        <path d="M7.5 15.5c2.6-.7 5.3-.5 7.6.6" strokeWidth="1.3" />
      </g>
    </svg>
  );
}
