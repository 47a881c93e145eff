import { useState } from "react";
import { initials } from "./initials";

/** The picture when there is one and it loads, else the name's initials. */
export function Avatar({ name, url }: { name: string; url: string | null }) {
  const [failed, setFailed] = useState<string | null>(null);
  const picture = url !== null && failed !== url;
  return (
    <span className="avatar" aria-hidden="true">
      {picture ? (
        <img
          src={url}
          alt=""
          onError={() => {
            setFailed(url);
          }}
        />
      ) : (
        initials(name)
      )}
    </span>
  );
}
