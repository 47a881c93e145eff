import { useCoreQuery } from "../../bridge/useCoreQuery";
import { CategoryChip } from "../list/RowChips";

/** A category's name in its colours and with its icon, as its record or its name gives them. */
export function StyledCategory({ name }: { name: string }) {
  const style = useCoreQuery("categories.categoryStyle", [name], ["settings"]).data;
  return <CategoryChip name={name} style={style} />;
}
