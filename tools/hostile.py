#!/usr/bin/env python3
"""Plays the game the way nobody should: random presses for long stretches, a kill at any moment, a clock
that jumps, a disk that fills, a save cut short and an asset gone. Each run says what failed, and exits 1 if
anything did.

    tools/hostile.py monkey --playtest build-asan/bin/playtest
    tools/hostile.py kill --playtest build/bin/playtest
    tools/hostile.py ledger --playtest build/bin/playtest
    tools/hostile.py damage --playtest build/bin/playtest
"""

import argparse
import contextlib
import decimal
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Where a monkey run may start: a new game, restaurants of every city, and the event maps.
PLACES = ["new", "1-1", "1-2", "1-3", "2-1", "3-2", "4-1", "5-3", "7-2", "9-1", "10-6", "11-1", "11-7", "-1-1", "-2-1",
          "-3-1", "-4-1", "-5-1", "-6-1", "-6-2"]
# After each stretch of random presses, `enter` has to find its way back to an open restaurant.
STRETCH_SECONDS = 120
# Rewards of the shared code list that a run may start with: gems, an item card, eggs, pet food, tickets.
REWARDS = [(1, 50), (9, 1), (7, 1), (16, 3), (15, 60), (11, 30)]
# Each run starts on a day of this year, so that every weekly event, the summer event and the days of the
# week come round.
YEAR = 2027


class Monkey:
    """One run: random presses from a start drawn by the seed, with now and then gems, boxes, pets, the debug
    tools, another region or the club stand-in."""

    def __init__(self, seed: int, seconds: int, clubs: str | None):
        dice = random.Random(seed)
        self.seed, self.seconds = seed, seconds
        self.place = dice.choice(PLACES)
        day = time.gmtime(time.mktime((YEAR, 1, 1, 12, 0, 0, 0, 0, 0)) + dice.randrange(365) * 86400)
        self.now = time.strftime("%Y-%m-%dT%H:%M:%S", day)
        self.options = ["--seed", str(seed), "--now", self.now, "--region", dice.choice(["US", "US", "BR", "DE"])]
        if dice.random() < 0.25:
            self.options.append("--debug")
        if clubs and dice.random() < 0.4:
            self.options += clubs.split()
        preparing = []
        if dice.random() < 0.5:
            preparing.append("set int GuidePet1Unlock 1")
        if dice.random() < 0.3:
            # Eggs to merge, feed and hatch, and gear to feed and forge.
            preparing += ["set int BtEquip 1", "set int GuideEquip 2", f"set text BeanEquip {EQUIPS}"]
        # A new game is met by the monkey as it starts, before anything has been tapped away.
        if self.place != "new":
            preparing.append(f"goto {self.place}")
        if dice.random() < 0.2:
            preparing.append("fill")
        if dice.random() < 0.6:
            preparing.append(f"gems {dice.choice([40, 500, 5000])}")
        if dice.random() < 0.6:
            preparing += [f"boxes {code} {dice.randint(1, 8)}" for code in dice.sample([103, 104, 110, 111, 112], 3)]
        if dice.random() < 0.3:
            preparing += [f"reward {code} {value}" for code, value in dice.sample(REWARDS, 2)]
        self.preparing = [line for line in preparing if line.startswith("set ")] if self.place == "new" else preparing
        # Between stretches the player may leave for a while, or close the game and come back to it, which
        # brings offline earnings and new days.
        stretches = max(1, seconds // STRETCH_SECONDS)
        self.stretches = [f"monkey {seconds / stretches:g}" + ("\nenter" if index < stretches - 1 else "")
                          for index in range(stretches)]
        for index in range(1, stretches):
            away = dice.choice([600, 3600, 4 * 3600, 86400])
            if dice.random() < 0.2:
                self.stretches[index] = f"focus off\nclock +{away}\nfocus on\n" + self.stretches[index]
            elif dice.random() < 0.15:
                self.stretches[index] = f"focus off\nclock +{away}\nrestart\n" + self.stretches[index]

    def script(self) -> str:
        return "\n".join(self.preparing + self.stretches) + "\n"

    def name(self) -> str:
        return f"seed {self.seed} at {self.place} on {self.now} ({' '.join(self.options[4:])})"

    def run(self, playtest: Path) -> tuple[str | None, set[str]]:
        started = time.monotonic()
        result = subprocess.run([str(playtest), *self.options], input=self.script(), capture_output=True, text=True)
        took = time.monotonic() - started
        seen = {window for line in result.stdout.splitlines() if line.startswith("monkey saw")
                for window in line.split()[2:]}
        if result.returncode == 0:
            print(f"{self.name()}: held, {self.seconds / 60:g} game minutes in {took:.0f} s, "
                  f"{len(seen)} windows: {' '.join(sorted(seen))}", flush=True)
            return None, seen
        lines = [line for line in result.stderr.splitlines() if "ERROR" in line or "playtest:" in line
                 or "runtime error" in line or "Sanitizer" in line]
        fault = f"{self.name()}: exit {result.returncode}: " + " | ".join(lines[:6] or result.stderr.splitlines()[-6:])
        print(fault, flush=True)
        return fault, seen


class ClubStandIn:
    """The club server on free ports of the loopback, with its sample clubs, for as long as the block runs."""

    def __init__(self, playtest: Path, folder: Path, now: str = f"{YEAR}-01-01T00:00:00"):
        self.server = playtest.parent / "club-server"
        self.folder, self.now = folder, now

    def __enter__(self) -> str:
        self.process = subprocess.Popen(
            [str(self.server), "--data", str(self.folder), "--http-port", "0", "--chat-port", "0", "--sample",
             "--now", self.now], stdout=subprocess.PIPE, text=True)
        http = self.process.stdout.readline().split()[-1]
        chat = self.process.stdout.readline().split()[-1]
        return f"--clubs http://127.0.0.1:{http} --chat-port {chat}"

    def __exit__(self, *_) -> None:
        self.process.terminate()
        self.process.wait()


def monkey(options) -> list[str]:
    seeds = random.SystemRandom()
    runs, seconds = [], options.minutes * 60
    while len(runs) * seconds < options.hours * 3600:
        runs.append(seeds.randrange(1, 1 << 31))
    print(f"{len(runs)} runs of {options.minutes} game minutes, seeds {' '.join(map(str, runs))}", flush=True)
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="hostile-monkey-") as scratch, \
            ClubStandIn(options.playtest, Path(scratch)) as clubs, ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda seed: Monkey(seed, seconds, clubs).run(options.playtest), runs))
    windows = set(subprocess.run([str(options.playtest)], input="windows\n", capture_output=True,
                                 text=True).stdout.split())
    seen = set().union(*(each for _, each in results))
    print(f"{len(runs) * seconds / 3600:g} game hours in {(time.monotonic() - started) / 60:.0f} real minutes; "
          f"{len(windows & seen)} of {len(windows)} windows seen, never: {' '.join(sorted(windows - seen))}; "
          f"also seen: {' '.join(sorted(seen - windows))}", flush=True)
    return [fault for fault, _ in results if fault]


def read_place(folder: Path) -> tuple[int, int, int] | None:
    """The stored endless flag, city and scene, read from a copy so that the folder itself is left as it is."""
    with tempfile.TemporaryDirectory() as scratch:
        for file in folder.glob("save.db*"):
            shutil.copy(file, scratch)
        if not (Path(scratch) / "save.db").exists():
            return None
        with sqlite3.connect(Path(scratch) / "save.db") as database:
            values = dict(database.execute(
                "SELECT key, value FROM prefs WHERE key IN ('InEndless', 'CurrCity', 'CurrScene')"))
    return values.get("InEndless", 0), values.get("CurrCity", 0), values.get("CurrScene", 0)


def gold_value(text: str) -> decimal.Decimal:
    """A stored amount of gold, such as "1.25ab": the letters count powers of 1000, "a" 1 to "z" 26, then "aa"."""
    found = re.fullmatch(r"(-?[0-9.]+)([a-z]{0,2})", text)
    if not found:
        raise ValueError(f"{text!r} is no amount of gold")
    letters = [ord(letter) - ord("a") + 1 for letter in found.group(2)]
    power = letters[0] * 26 + letters[1] if len(letters) == 2 else sum(letters)
    return decimal.Decimal(found.group(1)).scaleb(3 * power)


# Between the plain player's stretch and the crash, the restaurant runs on its own for this long: longer than
# the few seconds that a crash may lose of it.
CRASH_AFTER_SECONDS = 4


def crashed_restaurant(round: int, output: str) -> list[str] | None:
    """The restaurant as the game held it some seconds before its crash, at the crash and once read back: the
    levels and upgrades bought are all there, and the gold is no less than it was those seconds before, and no
    more than it was at the crash. None when the round was killed before it was read back."""
    lines = [line.split()[1:] for line in output.splitlines() if line.startswith("restaurant ")]
    if len(lines) < 3:
        return None
    (before, _, _), (held, levels, upgrades), (after, levels_after, upgrades_after) = lines[:3]
    faults = []
    if (levels_after, upgrades_after) != (levels, upgrades):
        faults.append(f"round {round}: the crash took the machines from {levels} to {levels_after} and the "
                      f"upgrades from {upgrades} to {upgrades_after}")
    if not gold_value(before) <= gold_value(after) <= gold_value(held):
        faults.append(f"round {round}: the crash left {after} gold, where the restaurant held {held}, and "
                      f"{before} {CRASH_AFTER_SECONDS} s before")
    return faults


def kill(options) -> list[str]:
    faults = []
    dice = random.Random(options.seed)
    scratch = Path(tempfile.mkdtemp(prefix="hostile-kill-"))
    folder, place = scratch / "1", None
    clock = time.mktime(time.strptime(Damage.START, "%Y-%m-%dT%H:%M:%S"))
    for round in range(1, options.kills + 1):
        clock += dice.uniform(1, 600)
        now = time.strftime("%Y-%m-%dT%H:%M:%S", time.localtime(clock))
        game = subprocess.Popen(
            [str(options.playtest), "--data", str(folder), "--seed", str(round), "--now", now],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        # A plain player's stretch, then a crash while the restaurant runs on its own; and after it, the road
        # until it is killed.
        game.stdin.write(f"play {dice.uniform(0, 120):.1f}\nrestaurant\nwait {CRASH_AFTER_SECONDS}\nrestaurant\n"
                         "kill\nrestaurant\nautoplay endless\n")
        game.stdin.close()
        try:
            game.wait(dice.uniform(0, options.longest))
            if game.returncode != 0:
                faults.append(f"round {round}: ended with {game.returncode}: {game.stderr.read()[-500:]}")
        except subprocess.TimeoutExpired:
            game.send_signal(signal.SIGKILL)
            game.wait()
        output = game.stdout.read()
        finished = output.split()
        errors = [line for line in game.stderr.read().splitlines() if "error" in line or "warning" in line]
        faults += [f"round {round}: {line}" for line in errors]
        crashed = crashed_restaurant(round, output)
        faults += crashed or []
        before, place = place, read_place(folder)
        if before and (not place or place < before):
            faults.append(f"round {round}: went back from {before} to {place}")
        faults += [f"round {round}: set aside {file.name}" for file in folder.glob("*unreadable*")]
        print(f"round {round}: {'killed' if game.returncode < 0 else 'ended'} at {place}, "
              f"{finished.count('finished')} finished"
              f"{'' if crashed is None else ', after a crash ' + ('that lost something' if crashed else 'that kept all')}",
              flush=True)
        if game.returncode == 0:
            # The whole road has been played: the rest of the kills go to a new game.
            folder, place = scratch / str(round), None
    shutil.rmtree(scratch)
    return faults


# What the ledger holds of the player record: what can be granted, spent or claimed. Clocks and counters
# that move by themselves are left out.
LEDGER_PLAYER_FIELDS = ["playerGems", "playerMerchantGems", "playerPetFoods", "haveRewardBoxNum", "haveBigBoxNum",
                        "havePetBoxnNum", "isSignInToDay", "signInDay"]
LEDGER_KEYS = ["BeanPlayer", "BeanEquip", "BeanVault", "HomeAdornAttr", "BeanMerchants"]
# What a purchase in the restaurant changes besides its record: the piggy bank's gems and the task lists.
LEDGER_RESTAURANT_KEYS = ["PiggyBankHasNum", "BeanDailyTask", "BeanWeeklyTask"]
# The kinds of task that only purchases advance: machine levels, staff hired, desks, machines at their top.
LEDGER_TASK_TYPES = {0, 5, 11, 13}
LEDGER_START = "2027-01-04T12:00:00"


class Restaurant:
    """What the ledger holds of a restaurant's record. Its gold grows with every sale, so two are the same
    ledger when all but their gold is; the gold is compared on its own."""

    def __init__(self, text: str):
        record = next(iter(json.loads(text).values()))
        self.gold = gold_value(record.pop("playerGold"))
        self.rest = json.dumps(record, sort_keys=True)

    def __eq__(self, other) -> bool:
        return isinstance(other, Restaurant) and self.rest == other.rest

    def __hash__(self) -> int:
        return hash(self.rest)

    def __str__(self) -> str:
        return f"{self.rest} with {self.gold} gold"


class Scenario:
    """Scripted play of one kind of grant: `setup` makes the save that each round starts from, and each action
    ends with its result on the screen, where the script prints the ledger."""

    def __init__(self, name: str, setup: str, actions: list[str], clubs: bool = False, restaurant: str = ""):
        self.name, self.setup, self.actions, self.clubs = name, setup, actions, clubs
        # The key of the restaurant whose purchases the scenario makes, whose ledger then follows it.
        self.keys = LEDGER_KEYS + ([restaurant] + LEDGER_RESTAURANT_KEYS if restaurant else [])

    def stand_in(self, playtest: Path, folder: Path):
        """The club stand-in on that folder, for a scenario that needs one; its value is the game's options."""
        return ClubStandIn(playtest, folder, LEDGER_START) if self.clubs else contextlib.nullcontext("")

    def script(self) -> str:
        printing = "".join(f"pref {key}\n" for key in self.keys)
        return "enter\n" + printing + "".join(action.strip() + "\n" + printing for action in self.actions)


def equip_record(id: int, quality: int, type: int, lv: int = 0, exp: int = 0, worn: int = 0) -> str:
    return (f'{{"id":{id},"lv":{lv},"quality":{quality},"qualityLv":0,"type":{type},"exp":{exp},"totalExp":0,'
            f'"isEquip":{worn},"isShowRedDot":0}}')


# The cook's hat worn, three hats to feed it, a blueprint to forge, three eggs to merge and one to hatch.
EQUIPS = "[" + ",".join([equip_record(0, 0, 0, worn=1)] + [equip_record(1, 0, 0)] * 3 + [equip_record(1000, 0, 3)] * 3
                        + [equip_record(1001, 1, 3, exp=49), equip_record(312, 3, 1, lv=-1), equip_record(210, 2, 1),
                           equip_record(111, 1, 1), equip_record(111, 1, 1, worn=1)]) + "]"

SCENARIOS = [
    Scenario("boxes", "set int GuideOpenBox 2\nset int GuidePet1Unlock 1\ngoto 2-1\nboxes 103 4\nboxes 104 2\n"
             "boxes 111 2\nboxes 110 1\nwait 1\n", ["tap btBox\nwait 1.5\nenter"] * 5),
    Scenario("equipment", "set int BtEquip 1\nset int GuideEquip 2\nset int GuideEquipUpgrade 0\n"
             "set int GuidePet1Unlock 1\nset text BeanEquip " + EQUIPS + "\ngoto 3-1\nreward 15 5\nwait 3\n", [
        # a feed, a forge, a merge of eggs, and an egg fed and hatched
        "tap btEquip\nuntil visible EquipWindow\nwait 1\ntap stHat\nuntil visible EquipInfoWindow\nwait 0.5\n"
        "tap btLvUp\nuntil visible equipLvUpItem\nwait 0.5\ntap equipLvUpItem/cell0\ntap equipLvUpItem/cell1\n"
        "tap equipLvUpItem/cell2\ntap UpgradeBtn\nwait 1\nenter",
        "tap btEquip\nuntil visible EquipWindow\nwait 1\ntap togClothing\nwait 0.5\ntap contentClothes/cell1\n"
        "wait 0.5\ntap ForgeBtn\nwait 4\nenter",
    ] + ["tap btEquip\nuntil visible EquipWindow\nwait 1\ntap togPet\nwait 0.5\ntap btMergePet\nwait 0.5\n"
         "tap viewMergePet/cell1\ntap viewMergePet/cell2\ntap viewMergePet/cell3\ntap btMerge\nwait 3\nenter"]
      + ["tap btEquip\nuntil visible EquipWindow\nwait 1\ntap togPet\nwait 0.5\ntap contentPet/cell1\n"
         "until visible EquipInfoWindow\nwait 0.5\ntap btFeedEgg\nwait 0.3", "tap btHatchEgg\nwait 4\nenter"]),
    Scenario("purchases", "goto 1-4\ngems 0\nwait 1\n", [
        "tap btShop\nuntil visible viewButton1/btRegion3\nwait 1\ntap viewButton1/btRegion3\nwait 1\n"
        f"tap item_{row}/btBuy\nuntil visible PaySheet/btPay\ntap PaySheet/btPay\n"
        "until visible PurchaseSuccWindow/btOkay\nwait 0.5\nenter" for row in (0, 1, 0)]),
    Scenario("claims", "goto 1-5\nfill\ngems 200\nmerchant-gems 40\nwait 1\n", [
        "tap btVault\nuntil visible VaultWindow/btUnlock\nwait 0.5\ntap btUnlock\nwait 1",
        "tap btUnlock\nwait 1\nenter",
        "tap btMerchantEvent\nuntil visible MerchantWindow/btAdsReward\nwait 0.5\ntap ItemMerchantStock_0/btBuy\n"
        "wait 1\nenter",
        "tap btSignIn\nuntil visible SignInWindow/ItemSignIn_1\nwait 0.5\ntap ItemSignIn_1/btGetRewards\nwait 1\n"
        "enter",
        "tap btHome\nwait 1\nuntil gone LoadingHome 30\nwait 0.5\ntap btAdornType_0\nwait 1\n"
        "tap ItemSelectAdorn_2/btUnlock\nwait 1\nenter",
        # a task row's item, as a claimed row hands it out
        "reward 7 1\nwait 4\nenter",
    ]),
    # Machine levels and upgrades bought in an open restaurant, which fill the piggy bank and advance tasks. Each
    # action ends with the purchase, so that its ledger holds the gold that the purchase stored.
    Scenario("restaurant", "set int GuideTask 1\nset int PiggyBankState 1\ngoto 1-3\ngold 900\n"
             "until visible Machine_0/btLock\ntap Machine_0/btLock\nwait 0.3\ntap viewUnlock/btUnlock\nwait 0.3\n"
             "tap Machine_0/btBox\nwait 0.5\n",
             ["tap Machine_0/btLevel\nwait 0.5\ntap viewUpgrade/btUpgrade"] + ["tap viewUpgrade/btUpgrade"] * 2
             + ["tap btFloor\nwait 0.3\ntap btUpgradeTask\nuntil visible UpgradeTaskWindow\nwait 0.5\n"
                "tap UpgradeTaskWindow/btUpgrade"] + ["wait 2\ntap UpgradeTaskWindow/btUpgrade"] * 2,
             restaurant="BeanChapter0_2"),
    # A signed-in player of the fourth city in a club, with three Legendary blueprints to give it.
    Scenario("donations", "goto 4-1\n" + "reward 9 1\nuntil visible GetEquipWindow 5\nwait 1\nback\n"
             "until gone GetEquipWindow 5\n" * 3 + "settle\ntap btGuild\nsettle\ntap btJoinClub\nsettle\n"
             "tap itemJoinClub_1/btJoinIn\nsettle\nback\nwait 1\nenter\n",
             ["tap btGuild\nsettle\ntap togEquip\ntap equipCell_1\ntap btSalvage\nsettle\nback\nwait 1\nenter"] * 3,
             clubs=True),
]
# The player whom the club scenario signs in.
LEDGER_PLAYER = "000000000042"


def ledger_entry(key: str, text: str):
    """What the ledger keeps of one stored value."""
    if key == "BeanPlayer" and text:
        record = json.loads(text)
        return tuple(record.get(field) for field in LEDGER_PLAYER_FIELDS)
    if key.startswith("BeanChapter") and text:
        return Restaurant(text)
    if key in ("BeanDailyTask", "BeanWeeklyTask") and text:
        return tuple((task["id"], task["progress"], task["status"]) for task in json.loads(text)
                     if task["type"] in LEDGER_TASK_TYPES)
    return text


def stored_ledger(folder: Path, keys: list[str]) -> tuple:
    """The ledger as the save on disk holds it."""
    return tuple(ledger_entry(key, stored_text(folder, key)) for key in keys)


def stored_text(folder: Path, key: str) -> str:
    with tempfile.TemporaryDirectory() as scratch:
        for file in folder.glob("save.db*"):
            shutil.copy(file, scratch)
        if not (Path(scratch) / "save.db").exists():
            return ""
        with sqlite3.connect(Path(scratch) / "save.db") as database:
            row = database.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    return str(row[0]) if row else ""


def owed_gems(folder: Path) -> int:
    """The gems of the products that the store has charged for and still reports as undelivered, less those
    that the save notes as granted and being forgotten: the next start must grant these, and only these."""
    file = folder / "undelivered.json"
    owed = json.loads(file.read_text()) if file.exists() else []
    for sku in json.loads(stored_text(folder, "StoreForgetting") or "[]"):
        if sku in owed:
            owed.remove(sku)
    return sum(int(found.group(1)) for sku in owed if (found := re.search(r"\.(\d+)gems\.", sku)))


def printed_ledgers(output: str, keys: list[str]) -> list[tuple]:
    """The ledgers that the script printed whole."""
    lines = output.splitlines()
    groups = [lines[at:at + len(keys)] for at in range(0, len(lines) - len(keys) + 1, len(keys))]
    return [tuple(ledger_entry(key, text) for key, text in zip(keys, group)) for group in groups]


def ledger(options) -> list[str]:
    """Kills scripted play at random moments. The rounds of a scenario all start from one save; an uncut run
    of its script gives the ledgers that the game prints after each action, once its result shows. After a
    kill the save on disk, and the save once the game has started again and settled, must each be one of
    those ledgers, and not one before the last that the cut run had printed: nothing shown is lost, and
    nothing is paid twice. What the store still owes is granted at the restart, once; and what the player
    has given the club, with what they still hold, comes to what they started with."""
    faults = []
    dice = random.Random(options.seed)
    with tempfile.TemporaryDirectory(prefix="hostile-ledger-") as scratch:
        scratch = Path(scratch)
        references = {}
        for scenario in SCENARIOS:
            if options.scenario and scenario.name != options.scenario:
                continue
            reference = Reference(options.playtest, scenario, scratch / scenario.name)
            faults += reference.faults
            if not reference.faults:
                references[scenario.name] = reference

        names = sorted(references)
        for round in range(1, options.kills + 1):
            faults += references[dice.choice(names)].kill(round, dice, options.keep)
    return faults


class Reference:
    """A scenario's starting save, and the ledgers that an uncut run of it prints."""

    def __init__(self, playtest: Path, scenario: Scenario, folder: Path):
        self.playtest, self.scenario, self.folder, self.faults = playtest, scenario, folder, []
        self.base = folder / "base"
        self.base.mkdir(parents=True)
        if scenario.clubs:
            (self.base / "account.json").write_text(json.dumps({"userId": LEDGER_PLAYER}))
        with scenario.stand_in(playtest, folder / "server-base") as clubs:
            made = play(playtest, self.base, scenario.setup, "--now", LEDGER_START, *clubs.split())
        if made.returncode != 0:
            self.faults.append(f"{scenario.name}: the setup failed: {made.stderr.strip()[-400:]}")
            return
        uncut = self.copy("uncut")
        with scenario.stand_in(playtest, uncut / "server") as clubs:
            result, self.begun, self.took = timed_play(playtest, uncut, scenario.script(), "--now", LEDGER_START,
                                                       "--seed", "1", *clubs.split())
        if result.returncode != 0:
            self.faults.append(f"{scenario.name}: the uncut run failed: {result.stderr.strip()[-400:]}")
            return
        printed = printed_ledgers(result.stdout, scenario.keys)
        if len(printed) != len(scenario.actions) + 1:
            self.faults.append(f"{scenario.name}: the uncut run printed {len(printed)} ledgers")
            return
        self.sequence = [stored_ledger(self.base, scenario.keys)] + printed
        if len(set(self.sequence)) < 3:
            self.faults.append(f"{scenario.name}: its actions change nothing in the ledger")
        if scenario.clubs:
            given = club_total(uncut / "server") - club_total(self.folder / "server-base")
            kept = blueprints(self.sequence[0]) - blueprints(self.sequence[-1])
            if given <= 0 or kept <= 0:
                self.faults.append(f"{scenario.name}: the uncut run gave {given} points for {kept} items")
                return
            self.worth = given // kept
            self.held = blueprints(self.sequence[0]) * self.worth + club_total(self.folder / "server-base")
        print(f"{scenario.name}: {len(printed) - 1} actions, {len(set(self.sequence))} ledgers, {self.took:.1f} s",
              flush=True)

    def copy(self, name: str) -> Path:
        folder = self.folder / name
        shutil.copytree(self.base, folder, ignore=shutil.ignore_patterns("save.lock"))
        if self.scenario.clubs:
            shutil.copytree(self.folder / "server-base", folder / "server")
        return folder

    def kill(self, round: int, dice: random.Random, keep: Path | None) -> list[str]:
        faults = []
        folder = self.copy(f"round-{round}")
        # Mostly while it plays, from its first ledger on, and now and then while it starts.
        starting = dice.random() < 0.1
        moment = dice.uniform(0, self.begun) if starting else dice.uniform(0, self.took - self.begun)
        with self.scenario.stand_in(self.playtest, folder / "server") as clubs:
            game = subprocess.Popen(
                [str(self.playtest), "--data", str(folder), "--now", LEDGER_START, "--seed", "1", *clubs.split()],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            game.stdin.write(self.scenario.script())
            game.stdin.close()
            lines, first = [], threading.Event()

            def read() -> None:
                for line in game.stdout:
                    lines.append(line)
                    first.set()
                first.set()

            reader = threading.Thread(target=read)
            reader.start()
            if not starting:
                first.wait()
            try:
                game.wait(moment)
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGKILL)
                game.wait()
            reader.join()
            output = "".join(lines)
            # The save is the sequence's first ledger, so the last one printed is at this place.
            shown = len(printed_ledgers(output, self.scenario.keys))
            cut, owed = stored_ledger(folder, self.scenario.keys), owed_gems(folder)
            given = club_total(folder / "server") if self.scenario.clubs else 0
            sent = stored_text(folder, "ClubDonationSent")
            kept = keep / f"{self.scenario.name}-{round}" if keep else None
            if kept:
                shutil.copytree(folder, kept, ignore=shutil.ignore_patterns("save.lock"))
                (kept / "output.txt").write_text(output)
            restarted = play(self.playtest, folder, "enter\nwait 3\nsettle\n", "--now", LEDGER_START, "--seed", "2",
                             *clubs.split())
            settled = stored_ledger(folder, self.scenario.keys)
            given_then = club_total(folder / "server") if self.scenario.clubs else 0
        name = (f"round {round} ({self.scenario.name}, killed {moment:.2f} s after its "
                f"{'start' if starting else 'first ledger'}, with {shown} ledgers shown)")
        if restarted.returncode != 0:
            faults.append(f"{name}: the restart failed: {restarted.stderr.strip()[-400:]}")
        places = []
        for what, state in [("the save after the kill", cut), ("the save after the restart", settled)]:
            place = next((index for index in range(shown, len(self.sequence)) if self.sequence[index] == state), None)
            places.append("?" if place is None else place)
            if place is not None:
                continue
            if state in self.sequence:
                faults.append(f"{name}: {what} is ledger {self.sequence.index(state)}, but {shown} had been shown")
            else:
                faults.append(f"{name}: {what} is no ledger of the uncut run: "
                              f"{describe(state, self.sequence, self.scenario.keys)}")
        if "?" not in places and places[1] < places[0]:
            faults.append(f"{name}: the restart went back from ledger {places[0]} to {places[1]}")
        faults += lost_gold(name, [cut, settled], places, self.sequence)
        if settled[0][0] != cut[0][0] + owed or owed_gems(folder):
            faults.append(f"{name}: the store was owed {owed} gems on {cut[0][0]}, and after the restart the "
                          f"player has {settled[0][0]} and is owed {owed_gems(folder)}")
        if self.scenario.clubs:
            # Right after the kill a donation may be on its way, noted in the save: the restart settles it.
            checks = [("after the restart", settled, given_then)]
            if not sent:
                checks.append(("after the kill", cut, given))
            for what, state, total in checks:
                if blueprints(state) * self.worth + total != self.held:
                    faults.append(f"{name}: {what} the player holds {blueprints(state)} items and has given "
                                  f"{total} points, where {self.held} points were held at the start")
        print(f"{name}: stored {places[0]}, settled {places[1]}{'' if faults else ', held'}", flush=True)
        if kept and not faults:
            shutil.rmtree(kept)
        shutil.rmtree(folder)
        return faults


def lost_gold(name: str, states: list[tuple], places: list, sequence: list[tuple]) -> list[str]:
    """A restaurant keeps the gold of the ledger that its save stands at, the frame of that purchase having
    stored it, and whatever it has earned since; a restart loses none of it."""
    faults, last = [], None
    for what, state, place in zip(["after the kill", "after the restart"], states, places):
        for entry, ledger in zip(state, sequence[place] if place != "?" else state):
            if not isinstance(entry, Restaurant):
                continue
            least = max(ledger.gold, last.gold) if last else ledger.gold
            if entry.gold < least:
                faults.append(f"{name}: {what} the restaurant holds {entry.gold} gold, where it had {least}")
            last = entry
    return faults


def blueprints(state: tuple) -> int:
    """The items that the club scenario gives away: Legendary blueprints."""
    items = json.loads(state[LEDGER_KEYS.index("BeanEquip")] or "[]")
    return sum(1 for item in items if item["lv"] == -1 and item["quality"] == 3)


def club_total(server: Path) -> int:
    """What the stand-in holds as the player's gifts to the club, over every season."""
    database = next(server.glob("*.db"), None)
    if not database:
        return 0
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as connection:
        row = connection.execute("SELECT TOTAL(total) FROM contributions WHERE player = ?", (LEDGER_PLAYER,)).fetchone()
    return int(row[0])


def timed_play(playtest: Path, folder: Path, script: str, *options: str):
    """Plays as `play` does, and says when the first line came out and when the run ended, in seconds."""
    started = time.monotonic()
    game = subprocess.Popen([str(playtest), "--data", str(folder), *options], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    game.stdin.write(script)
    game.stdin.close()
    first = game.stdout.readline()
    begun = time.monotonic() - started
    rest = game.stdout.read()
    errors = game.stderr.read()
    game.wait()
    return (subprocess.CompletedProcess(game.args, game.returncode, first + rest, errors), begun,
            time.monotonic() - started)


def describe(state: tuple, sequence: list[tuple], keys: list[str]) -> str:
    """How the state differs from the nearest ledger."""
    nearest = min(sequence, key=lambda entry: sum(a != b for a, b in zip(entry, state)))
    return "; ".join(f"{keys[index]} is {str(value)[:300]} where ledger {sequence.index(nearest)} has "
                     f"{str(nearest[index])[:300]}" for index, value in enumerate(state) if value != nearest[index])


def play(playtest: Path, folder: Path, script: str, *options: str) -> subprocess.CompletedProcess:
    return subprocess.run([str(playtest), "--data", str(folder), *options], input=script, capture_output=True,
                          text=True)


class Damage:
    """Each check starts from a copy of one save, in the middle of the first city."""

    START = "2027-01-04T12:00:00"

    def __init__(self, playtest: Path, scratch: Path):
        self.playtest, self.scratch, self.faults = playtest, scratch, []
        self.save = scratch / "save"
        self.expect(play(playtest, self.save, "autoplay 1-3\nplay 60\n", "--now", self.START), "the save is made")
        self.place = read_place(self.save)

    def copy(self, name: str) -> Path:
        folder = self.scratch / name
        shutil.copytree(self.save, folder, ignore=shutil.ignore_patterns("save.lock"))
        return folder

    def expect(self, result: subprocess.CompletedProcess, what: str, status: int = 0, says: str = "") -> None:
        if result.returncode != status or says not in result.stderr:
            self.faults.append(f"{what}: exit {result.returncode}, wanted {status}"
                               f"{f' and {says!r}' if says else ''}: {result.stderr.strip()[-400:]}")

    def kept(self, folder: Path, what: str) -> None:
        if (read_place(folder) or (0, 0, 0)) < self.place:
            self.faults.append(f"{what}: the save went back from {self.place} to {read_place(folder)}")

    def clock(self) -> None:
        for name, now in [("a year back", "2026-01-04T12:00:00"), ("a year on", "2028-01-04T12:00:00")]:
            folder = self.copy(name.replace(" ", "-"))
            self.expect(play(self.playtest, folder, "enter\nplay 120\n", "--now", now), f"the clock {name}")
            self.kept(folder, f"the clock {name}")
        folder = self.copy("clock-moved")
        script = "enter\nfocus off\nclock +31536000\nfocus on\nenter\nplay 60\n"
        self.expect(play(self.playtest, folder, script, "--now", self.START), "a year away while running")
        self.kept(folder, "a year away while running")

    def full_disk(self) -> None:
        disk = self.scratch / "disk"
        disk.mkdir()
        if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", str(disk)]).returncode != 0:
            print("a full disk: skipped, as no small file system could be mounted (that needs root)")
            return
        try:
            for file in self.save.glob("save*.db"):
                shutil.copy(file, disk)
            room = shutil.disk_usage(disk).free
            (disk / "filler").write_bytes(bytes(room - 4096))
            self.expect(play(self.playtest, disk, "allow-errors\nenter\nplay 120\n"), "a full disk",
                        says="Saving failed and will be tried again")
            self.kept(disk, "a full disk")
            (disk / "filler").unlink()
            self.expect(play(self.playtest, disk, "enter\nplay 60\n"), "the disk with room again")
            self.kept(disk, "the disk with room again")
        finally:
            subprocess.run(["umount", str(disk)])

    def truncated_save(self) -> None:
        for name, files in [("a truncated save", ["save.db"]),
                            ("a truncated save and copy", ["save.db", "save.backup.db"])]:
            folder = self.copy(name.replace(" ", "-"))
            for file in files:
                os.truncate(folder / file, (folder / file).stat().st_size // 2)
            self.expect(play(self.playtest, folder, "enter\nplay 30\n"), name, says="cannot be read")
            if len(files) == 1:
                self.kept(folder, name)
            kept = sorted(each.name for each in folder.glob("*.unreadable-*"))
            if len(kept) != len(files):
                self.faults.append(f"{name}: the damaged files were not kept aside, only {kept}")

    def missing_asset(self) -> None:
        built = self.playtest.resolve().parent.parent / "assets"
        tree = self.scratch / "tree"
        (tree / "bin").mkdir(parents=True)
        shutil.copy(self.playtest, tree / "bin")
        shutil.copytree(built, tree / "assets", symlinks=False, ignore=shutil.ignore_patterns("CMakeFiles"))
        _, city, scene = self.place
        table = f"Datas/DataChapter_{city}_{scene}/Machine.json.gz"
        # The floor says so when its map is gone; anything else that is missing ends the game, naming the file.
        for name, file, script, status, says in [
            ("a missing picture", "art/folk/hair/short.svg", "enter\nplay 30\n", 1, "folk/hair/short"),
            ("a missing table", table, "enter\n", 1, table),
            ("a missing map", f"packs/installpack/Map_{city}_{scene}.xml",
             "allow-errors\nenter\nexpect visible viewMapFailed\n", 0, f"Map_{city}_{scene}.xml"),
            ("a missing template", "templates/hud/ad_boost_button.xml", "enter\n", 1,
             "templates/hud/ad_boost_button.xml is missing"),
        ]:
            aside = tree / "aside"
            (tree / "assets" / file).rename(aside)
            folder = self.copy(name.replace(" ", "-"))
            self.expect(play(tree / "bin" / self.playtest.name, folder, script), name, status=status, says=says)
            self.kept(folder, name)
            aside.rename(tree / "assets" / file)

def damage(options) -> list[str]:
    with tempfile.TemporaryDirectory(prefix="hostile-damage-") as scratch:
        checks = Damage(options.playtest, Path(scratch))
        for check in (checks.clock, checks.full_disk, checks.truncated_save, checks.missing_asset):
            check()
            print(f"{check.__name__}: {len(checks.faults)} faults so far", flush=True)
        return checks.faults


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", type=Path, required=True)
    # The build's bound on parallel jobs bounds the runs too.
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", 6)))
    commands = parser.add_subparsers(dest="command", required=True)
    monkey_parser = commands.add_parser("monkey", help="random presses from many seeds")
    monkey_parser.add_argument("--hours", type=float, default=20, help="of game time, in all")
    monkey_parser.add_argument("--minutes", type=int, default=20, help="of game time, for each run")
    kill_parser = commands.add_parser("kill", help="autoplay on one folder, killed at random moments")
    kill_parser.add_argument("--kills", type=int, default=200)
    kill_parser.add_argument("--longest", type=float, default=4, help="seconds that a run may last")
    kill_parser.add_argument("--seed", type=int, default=1)
    ledger_parser = commands.add_parser("ledger", help="scripted grants, killed at random moments")
    ledger_parser.add_argument("--kills", type=int, default=1000)
    ledger_parser.add_argument("--seed", type=int, default=1)
    ledger_parser.add_argument("--keep", type=Path, help="a folder to keep the saves of failed rounds in")
    ledger_parser.add_argument("--scenario", choices=[scenario.name for scenario in SCENARIOS],
                               help="only this one")
    commands.add_parser("damage", help="a clock that jumps, a full disk, a truncated save, missing assets")
    options = parser.parse_args()

    faults = {"monkey": monkey, "kill": kill, "ledger": ledger, "damage": damage}[options.command](options)
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
