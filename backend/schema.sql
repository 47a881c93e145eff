-- Morrowly's table in a hosted backend project. Run it once in the project's SQL editor;
-- running it again changes nothing.

create table if not exists public.tasks (
  id uuid primary key,
  user_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  kind text not null default 'task',
  title text not null default '',
  done boolean not null default false,
  created_at timestamptz not null default now(),
  -- Set by the machine that changed the task: decides which copy wins a conflict.
  updated_at timestamptz not null default now(),
  due_date timestamptz,
  end_date timestamptz,
  priority text,
  critical boolean,
  block text,
  category text,
  description text,
  notes text,
  tags text[],
  metadata jsonb,
  recurrence jsonb,
  last_completed_at timestamptz,
  recurring_source_id uuid,
  ics_uid text,
  parent_id uuid,
  deleted_at timestamptz,
  -- Set by the database at every write, whatever a client sends: the cursor of the
  -- incremental pull. Machines' clocks disagree; this one clock does not.
  server_updated_at timestamptz not null default clock_timestamp()
);

alter table public.tasks add column if not exists server_updated_at timestamptz not null default clock_timestamp();

create index if not exists tasks_user_id_updated_at_idx on public.tasks (user_id, updated_at);
create index if not exists tasks_user_id_server_updated_at_idx on public.tasks (user_id, server_updated_at, id);

-- Before every write: an older copy of a task never replaces a newer one, whichever
-- machine sends last (a deletion marker always applies), and a copy that changes nothing
-- is not written, so other machines do not pull it again; every real write gets the
-- server's change stamp.
create or replace function public.tasks_before_write() returns trigger
language plpgsql set search_path = '' as $$
begin
  if tg_op = 'UPDATE' and ((new.deleted_at is null and new.updated_at < old.updated_at)
                           or new is not distinct from old) then
    return null;
  end if;
  new.server_updated_at := clock_timestamp();
  return new;
end
$$;

drop trigger if exists tasks_before_write on public.tasks;
create trigger tasks_before_write before insert or update on public.tasks
  for each row execute function public.tasks_before_write();

-- Every user reads and writes only their own rows. Rows are never deleted by the app:
-- a deletion is a row with deleted_at set, so there is no delete policy.
alter table public.tasks enable row level security;

drop policy if exists tasks_select on public.tasks;
create policy tasks_select on public.tasks for select to authenticated
  using ((select auth.uid()) = user_id);
drop policy if exists tasks_insert on public.tasks;
create policy tasks_insert on public.tasks for insert to authenticated
  with check ((select auth.uid()) = user_id);
drop policy if exists tasks_update on public.tasks;
create policy tasks_update on public.tasks for update to authenticated
  using ((select auth.uid()) = user_id) with check ((select auth.uid()) = user_id);

revoke all on public.tasks from anon;
grant select, insert, update on public.tasks to authenticated;
