# Keys whose bytes come apart, for the real-terminal tests of each program
# (split_keys_*_test.sh): the Esc alone, then the rest of the key after the
# terminal's escape delay, as over a slow link. The Esc asks Esc's question;
# the rest is dropped whole, so the question stays, nothing is taken and
# nothing rings; N then gives the prompt back as it was.
#
#   source "$(dirname "$0")/split_keys.sh"   # after lib.sh
#   expect_split_keys_answer_nothing "volres, the obesity question"

back_question="Back to the menu? Esc or Y: yes; N: no."

# Rows 1-24 and the cursor.
screen_now() {
  capture | sed -n 1,24p
  pane_format '#{cursor_x},#{cursor_y}'
}

# Esc, then when it has been taken alone (the question is shown), the rest
# of the key's bytes.
send_apart() {
  send Escape
  wait_for "$back_question"
  sleep 0.2
  send_text "$1"
}

expect_split_keys_answer_nothing() {
  local where=$1 before bells key
  before=$(screen_now)
  bells=$(bell_count)
  for key in Delete Insert Home PgUp Left "two arrows" "keypad Enter" "keypad 9"; do
    case $key in
      Delete) send_apart "[3~" ;;
      Insert) send_apart "[2~" ;;
      Home) send_apart "[H" ;;
      PgUp) send_apart "[5~" ;;
      Left) send_apart "[D" ;;
      # The second arrow's Esc comes while the question is shown, its bytes
      # 0.3 s after it: within the half second that an Esc must stand alone.
      "two arrows")
        send_apart "[A"
        sleep 0.3
        send Escape
        sleep 0.3
        send_text "[A"
        ;;
      "keypad Enter") send_apart "OM" ;;
      "keypad 9") send_apart "Oy" ;;
    esac
    # Past the half second after the last Esc: what was taken is on the screen.
    sleep 0.7
    [ "$(row 25 | sed 's/ *$//')" = "$back_question" ] || fail "$where, $key: the question is not shown"
    [ "$(capture | sed -n 1,24p)" = "$(printf '%s\n' "$before" | sed -n 1,24p)" ] ||
      fail "$where, $key: the screen changed"
    [ "$(bell_count)" = "$bells" ] || fail "$where, $key: the bell rang"
    send n
    for _ in $(seq $HANG_GUARD_POLLS); do [ -z "$(row 25 | tr -d ' ')" ] && break; sleep 0.05; done
    [ "$(screen_now)" = "$before" ] || fail "$where, $key then N: the prompt is not as it was"
  done
  pass "$where: no key whose bytes came apart answers anything"
}
